#pragma once
#include "framework/ParameterHierarchySelection.h"

class TreeNode;
class VectorString;

// The selection panel's texts for a picked node: "(id + 1)", its statistics
// (without the dissimilarity line for a leaf) and a row per leaf below it,
// with its label when labels are given (indexed by leaf id + 1, covering every
// leaf), at most HierarchySelection::kMostRows rows.
HierarchySelection selectionTexts(TreeNode& node, const VectorString* labels);
