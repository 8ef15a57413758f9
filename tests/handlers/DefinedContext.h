#pragma once
#include <memory>

#include "framework/HandlerContext.h"
#include "framework/definitions/DefinitionModel.h"
#include "framework/definitions/RemoveFromNetworkDefinition.h"
#include "framework/definitions/SortLinesDefinition.h"
#include "framework/definitions/StructureLoaderDefinition.h"
#include "handlers/HandlerRegistry.h"

// The context a new handler of the type gets when the user accepts its
// definition panel with the panel's defaults and, where the panel asks for a
// choice, its first one.
inline std::unique_ptr<HandlerContext> definedContext(int type) {
  auto context = std::make_unique<HandlerContext>();
  const DefinitionPanel panel = definitionPanelFor(type, handlerRegistry());
  auto model = createDefinitionModel(panel);
  model->initContext(*context);
  if (panel == DefinitionPanel::STRUCTURE_LOADER) static_cast<StructureLoaderDefinition&>(*model).type = 1;
  if (panel == DefinitionPanel::REMOVE_FROM_NETWORK)
    static_cast<RemoveFromNetworkDefinition&>(*model).chooseOption(0);
  if (panel == DefinitionPanel::SORT_LINES) static_cast<SortLinesDefinition&>(*model).option = 0;
  model->storeContext(*context);
  return context;
}
