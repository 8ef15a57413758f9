/*
 * Records the arguments of the last showTree call in public fields, so code without a window can
 * inspect what the hierarchy picture would draw.
 */
#pragma once
#include "framework/ParameterHierarchy.h"

// A hierarchy picture without a window: it records what it would draw.
class HeadlessHierarchy : public ParameterHierarchy {
 public:
  using ParameterHierarchy::ParameterHierarchy;

  void showTree(TreeNode* tree, const VectorString* labels, const SimpleDouble* threshold,
                baseRepresentation* representation, TreeNode* selectedNode) override {
    this->tree = tree;
    this->labels = labels;
    this->threshold = threshold;
    this->representation = representation;
    this->selectedNode = selectedNode;
  }

  // None of these pointers is owned; each stays null until the first showTree call.
  TreeNode* tree = nullptr;
  const VectorString* labels = nullptr;
  const SimpleDouble* threshold = nullptr;
  baseRepresentation* representation = nullptr;
  TreeNode* selectedNode = nullptr;
};
