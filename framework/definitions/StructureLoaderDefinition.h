#pragma once

#include "framework/ContextKey.h"
#include "framework/definitions/DefinitionModel.h"
#include "model/SimpleValues.h"

// defStructureLoader: the type of structure the loader reads (0 while none is
// chosen), and whether the lines of CSV and TSV edge lists that do not say
// their direction are arcs (DIRECTED).
class StructureLoaderDefinition : public DefinitionModel {
 public:
  struct Choice {
    const wchar_t* label;
    int type;
  };
  static const Choice kChoices[13];  // the radio buttons, in order
  static const ContextKey<SimpleObjectType> kType;
  static const ContextKey<SimpleBool> kDirected;

  void initContext(HandlerContext& context) override;
  void storeContext(HandlerContext& context) const override;
  void loadContext(const HandlerContext& context) override;
  bool accepts() const override;
  std::vector<const ContextKeyBase*> keys() const override { return {&kType, &kDirected}; }

  int type = 0;
  bool directed = false;
};
