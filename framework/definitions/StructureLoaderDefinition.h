#pragma once

#include "framework/definitions/DefinitionModel.h"

// defStructureLoader: the type of structure the loader reads (TYPE,
// SimpleObjectType; 0 while none is chosen).
class StructureLoaderDefinition : public DefinitionModel {
 public:
  struct Choice {
    const wchar_t* label;
    int type;
  };
  static const Choice kChoices[13];  // the radio buttons, in order

  void initContext(HandlerContext& context) override;
  void storeContext(HandlerContext& context) const override;
  void loadContext(const HandlerContext& context) override;
  bool accepts() const override;

  int type = 0;
};
