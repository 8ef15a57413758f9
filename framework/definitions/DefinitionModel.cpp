/*
 * Maps a handler type to its definition panel and builds the matching model. The panel comes from
 * the factory's description when the type has one, and createDefinitionModel then turns that panel
 * into a model holding its defaults.
 */
#include "framework/definitions/DefinitionModel.h"

#include "framework/HandlerFactory.h"
#include "framework/ZarnHandlerType.h"
#include "framework/definitions/BlankDefinition.h"
#include "framework/definitions/DoubleSliderDefinition.h"
#include "framework/definitions/HierarchyEditorDefinition.h"
#include "framework/definitions/RemoveFromNetworkDefinition.h"
#include "framework/definitions/SortLinesDefinition.h"
#include "framework/definitions/SpringEmbedderDefinition.h"
#include "framework/definitions/StructureLoaderDefinition.h"
#include "framework/definitions/StructureSaverDefinition.h"

DefinitionPanel definitionPanelFor(int handlerType, const HandlerFactory& factory) {
  if (const HandlerDescription* description = factory.description(handlerType)) return description->panel;
  // Types the factory does not describe get the blank panel, except the hierarchy view type, which
  // gets the hierarchy editor.
  return handlerType == HT_HIERARCHY_VIEW ? DefinitionPanel::HIERARCHY_EDITOR : DefinitionPanel::BLANK;
}

// Only the structure loader, remove-from-network and sort-lines panels are told whether editing is
// allowed.
bool takesEditableFlag(DefinitionPanel panel) {
  return panel == DefinitionPanel::STRUCTURE_LOADER || panel == DefinitionPanel::REMOVE_FROM_NETWORK ||
         panel == DefinitionPanel::SORT_LINES;
}

std::unique_ptr<DefinitionModel> createDefinitionModel(DefinitionPanel panel) {
  switch (panel) {
    case DefinitionPanel::DOUBLE_SLIDER: return std::make_unique<DoubleSliderDefinition>();
    case DefinitionPanel::HIERARCHY_EDITOR: return std::make_unique<HierarchyEditorDefinition>();
    case DefinitionPanel::REMOVE_FROM_NETWORK: return std::make_unique<RemoveFromNetworkDefinition>();
    case DefinitionPanel::SORT_LINES: return std::make_unique<SortLinesDefinition>();
    case DefinitionPanel::SPRING_EMBEDDER: return std::make_unique<SpringEmbedderDefinition>();
    case DefinitionPanel::STRUCTURE_LOADER: return std::make_unique<StructureLoaderDefinition>();
    case DefinitionPanel::STRUCTURE_SAVER: return std::make_unique<StructureSaverDefinition>();
    // BLANK, and any value outside the listed cases, falls through to the blank model, so the
    // result is never null.
    case DefinitionPanel::BLANK: break;
  }
  return std::make_unique<BlankDefinition>();
}
