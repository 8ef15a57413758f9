#pragma once
#include <string>

#include "framework/definitions/DefinitionModel.h"

// defSpringEmbedder: USE_GPU and SPACIAL (SimpleBool), MAX_ITERATIONS,
// KD_ITERATIONS, DISP_ITERATIONS and LIMIT_SIZE (SimpleInt, as texts), and the
// layout model MODEL (SimpleInt, a combo index: 0 the plain spring embedder, 1 the
// electrical model, which new handlers get).
class SpringEmbedderDefinition : public DefinitionModel {
 public:
  void initContext(HandlerContext& context) override;
  void storeContext(HandlerContext& context) const override;
  void loadContext(const HandlerContext& context) override;
  bool accepts() const override;

  bool useGpu = true;
  bool spacial = true;
  std::wstring maxIterationsText = L"500";
  std::wstring kdIterationsText = L"4";
  std::wstring dispIterationsText = L"50";
  std::wstring limitSizeText = L"50";
  int model = 1;
};
