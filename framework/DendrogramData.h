#pragma once

class HierarchyTree;
class Permutation;
class SimpleDouble;
class VectorDouble;
class VectorInt;
class VectorString;

// What a dendrogram draws: a merge tree with its dissimilarities and the
// optional leaf order, labels, label colours, threshold and side curve (null
// where absent). The objects belong to the caller.
struct DendrogramData {
  const HierarchyTree* tree = nullptr;
  const VectorDouble* dissimilarities = nullptr;
  const Permutation* reorder = nullptr;
  const VectorString* labels = nullptr;
  const VectorInt* labelColours = nullptr;
  const SimpleDouble* threshold = nullptr;
  const VectorDouble* sideMetric = nullptr;
};
