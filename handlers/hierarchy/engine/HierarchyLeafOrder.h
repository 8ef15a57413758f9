#pragma once
#include <memory>

#include "model/HierarchyTree.h"
#include "model/TypedVectors.h"

// Position of every leaf in the left-first depth-first order of the tree
// (entry leaf = 1, 2, ...): drawn in this order, the branches do not cross.
// Throws "HierarchyTree: out of bounds exception." for a malformed tree.
std::unique_ptr<Permutation> hierarchyLeafOrder(const HierarchyTree& tree);
