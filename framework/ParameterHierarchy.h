#pragma once
#include "framework/ParameterWidget.h"

class SimpleDouble;
class TreeNode;
class VectorString;
class baseRepresentation;

// The picture of a TreeNode tree as nested boxes, drawn by a representation.
class ParameterHierarchy : public ParameterWidget {
 public:
  using ParameterWidget::ParameterWidget;

  // Shows tree as laid out by representation, with optional labels, threshold
  // line and picked node; a null tree empties the picture. Everything given
  // belongs to the caller and must outlive its showing.
  virtual void showTree(TreeNode* tree, const VectorString* labels, const SimpleDouble* threshold,
                        baseRepresentation* representation, TreeNode* selectedNode) = 0;
};
