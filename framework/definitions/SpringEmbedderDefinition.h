#pragma once
#include <string>

#include "framework/ContextKey.h"
#include "framework/definitions/DefinitionModel.h"
#include "model/SimpleValues.h"

// defSpringEmbedder: the device and dimension switches, the iteration settings of
// a layout (shown as texts) and the layout model MODEL (a combo index: 0 the plain
// spring embedder, what a context without the key runs; 1 the electrical model,
// which new handlers get).
class SpringEmbedderDefinition : public DefinitionModel {
 public:
  static const ContextKey<SimpleBool> kUseGpu;
  static const ContextKey<SimpleBool> kSpacial;
  static const ContextKey<SimpleInt> kMaxIterations;
  static const ContextKey<SimpleInt> kKdIterations;
  static const ContextKey<SimpleInt> kDispIterations;
  static const ContextKey<SimpleInt> kLimitSize;
  static const ContextKey<SimpleInt> kModel;
  static constexpr int kPlainModel = 0;
  static constexpr int kElectricalModel = 1;

  void initContext(HandlerContext& context) override;
  void storeContext(HandlerContext& context) const override;
  void loadContext(const HandlerContext& context) override;
  bool accepts() const override;
  std::vector<const ContextKeyBase*> keys() const override {
    return {&kUseGpu, &kSpacial, &kMaxIterations, &kKdIterations, &kDispIterations, &kLimitSize, &kModel};
  }

  bool useGpu = true;
  bool spacial = true;
  std::wstring maxIterationsText = L"500";
  std::wstring kdIterationsText = L"4";
  std::wstring dispIterationsText = L"50";
  std::wstring limitSizeText = L"50";
  int model = kElectricalModel;
};
