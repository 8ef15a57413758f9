#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "handlers/layout/engine/KdNode.h"

// Bucket KD tree over the positions of a layout stage (4 floats per point, w unused).
// The root box is the bounding box of the points. A leaf holds at most three points;
// a fourth splits it at the second of the four along its axis. Far groups act on a
// point through their centre of mass. The tree is only as balanced as the insertion
// order makes it: points inserted in spatial order give deep one-sided trees.
// Besides the node array, every build lays the nodes out compactly in the order of
// the walk, so that host walks read memory forwards, divide nothing and decide on the
// squared distance without waiting for its square root (same decisions). Points walk
// leaf by leaf: consecutive walks then share most of their nodes in the cache.
class KdTree {
 public:
  // Makes room for n points: 2n + 1 zeroed nodes.
  void allocate(int n);
  // Rebuilds the tree over points 0..n-1 (n as given to allocate), inserting them in
  // the given order (a permutation of 0..n-1); dims is 2 or 3.
  void build(const float* positions, int dims, const std::vector<int>& order);
  // Sets the displacement (3 floats at 3·i) of every point i to its repulsion with
  // factor r. In two dimensions every z is 0, so the z terms vanish by themselves.
  void repulsion(const float* positions, float r, float* displacements) const;
  // The same for the points at positions [first, last) of pointsInWalkOrder() only;
  // each point's sum is the same whatever the range.
  void repulsion(const float* positions, float r, float* displacements, int first, int last) const;
  // Every point once, leaf by leaf in walk order: neighbouring points follow each other.
  const std::vector<int>& pointsInWalkOrder() const { return walkPoints_; }

  const std::vector<KdNode>& nodes() const { return nodes_; }
  // Nodes in use after the last build.
  int usedNodes() const { return used_; }

 private:
  void insert(int point, const float* positions);
  void split(int k, const float* positions);
  void initNode(int k, int axis, const float* box, int next);
  KdNode& node(int k) { return nodes_[static_cast<size_t>(k) - 1]; }
  void buildWalk();

  // A node in walk order; an inner node's left child is the entry after it.
  struct WalkNode {
    float centre[3];  // coordinate sums / count
    float reach;      // the largest squared distance whose square root is at most the radius
    float count;
    int32_t skip;    // entry after this subtree; the entry count ends the walk
    int32_t first;   // leaf: its first point in walkPoints_; -1 for an inner node
    int32_t points;  // leaf: its number of points
  };

  std::vector<KdNode> nodes_;
  std::vector<WalkNode> walk_;
  std::vector<int> walkPoints_;
  int points_ = 0;
  int dims_ = 3;
  int used_ = 0;
};
