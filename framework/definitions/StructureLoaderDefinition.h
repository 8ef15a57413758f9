#pragma once

#include "framework/ContextKey.h"
#include "framework/definitions/DefinitionModel.h"
#include "model/SimpleValues.h"

// defStructureLoader: the type of structure the loader reads (0 while none is chosen).
class StructureLoaderDefinition : public DefinitionModel {
 public:
  struct Choice {
    const wchar_t* label;
    int type;
  };
  static const Choice kChoices[13];  // the radio buttons, in order
  static const ContextKey<SimpleObjectType> kType;

  void initContext(HandlerContext& context) override;
  void storeContext(HandlerContext& context) const override;
  void loadContext(const HandlerContext& context) override;
  bool accepts() const override;
  std::vector<const ContextKeyBase*> keys() const override { return {&kType}; }

  int type = 0;
};
