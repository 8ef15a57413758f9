#pragma once
#include "framework/DendrogramData.h"
#include "framework/ParameterWidget.h"

// The picture of a merge tree as a classic dendrogram.
class ParameterDendrogram : public ParameterWidget {
 public:
  using ParameterWidget::ParameterWidget;

  // Shows the data (no tree: a blank picture); the data must outlive its showing.
  virtual void setTreeData(const DendrogramData& data) = 0;
};
