#pragma once
#include <string>

#include "framework/ContextKey.h"
#include "framework/definitions/DefinitionModel.h"
#include "model/SimpleValues.h"

// defSpringEmbedder: the device and dimension switches and the iteration
// settings of a layout (shown as texts).
class SpringEmbedderDefinition : public DefinitionModel {
 public:
  static const ContextKey<SimpleBool> kUseGpu;
  static const ContextKey<SimpleBool> kSpacial;
  static const ContextKey<SimpleInt> kMaxIterations;
  static const ContextKey<SimpleInt> kKdIterations;
  static const ContextKey<SimpleInt> kDispIterations;
  static const ContextKey<SimpleInt> kLimitSize;

  void initContext(HandlerContext& context) override;
  void storeContext(HandlerContext& context) const override;
  void loadContext(const HandlerContext& context) override;
  bool accepts() const override;
  std::vector<const ContextKeyBase*> keys() const override {
    return {&kUseGpu, &kSpacial, &kMaxIterations, &kKdIterations, &kDispIterations, &kLimitSize};
  }

  bool useGpu = true;
  bool spacial = true;
  std::wstring maxIterationsText = L"500";
  std::wstring kdIterationsText = L"4";
  std::wstring dispIterationsText = L"50";
  std::wstring limitSizeText = L"50";
};
