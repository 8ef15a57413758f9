#pragma once
#include "framework/ParameterDendrogram.h"

// A dendrogram without a window: it records the data it would draw.
class HeadlessDendrogram : public ParameterDendrogram {
 public:
  using ParameterDendrogram::ParameterDendrogram;

  void setTreeData(const DendrogramData& data) override { shown = data; }

  DendrogramData shown;
};
