#pragma once
#include <string>
#include <vector>

#include "framework/ParameterWidget.h"

// What the selection panel of a hierarchy picture shows of the picked node.
struct HierarchySelection {
  struct Row {
    std::wstring id;
    std::wstring label;  // empty without labels
  };
  std::wstring nodeText;
  std::wstring statistics;  // lines ending in "\r\n"
  std::vector<Row> rows;    // the node's leaves, at most kMostRows
  static constexpr int kMostRows = 201;
};

// The information on the node picked in a hierarchy picture.
class ParameterHierarchySelection : public ParameterWidget {
 public:
  using ParameterWidget::ParameterWidget;

  // Replaces what the panel shows.
  virtual void showSelection(const HierarchySelection& selection) = 0;
};
