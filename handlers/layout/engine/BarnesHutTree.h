#pragma once
#include <cstdint>
#include <vector>

// Balanced KD tree for Barnes-Hut repulsion over points of 3 floats each. Inner
// nodes split their points at the median of the longest side of their bounding
// box; a leaf holds at most kLeafSize points. A node whose box diagonal is below
// theta times its distance from a point acts on that point as its count of points
// at its centre of mass, each with the force law of a single point.
class BarnesHutTree {
 public:
  static constexpr int kLeafSize = 8;

  // Builds the tree over points 0..n-1 of positions.
  void build(const float* positions, int n);
  // Recomputes boxes and centres from moved positions, keeping the grouping.
  void refit(const float* positions);
  // Mean box diagonal of the leaves when the tree was built: points that moved by
  // about this much since then leave refitted boxes loose and far groups open.
  float leafDiagonal() const { return leafDiagonal_; }
  // Adds to force the repulsion sum over all points j != i of (p - p_j) / |p - p_j|²
  // (coincident points add nothing), far groups approximated; p is point i's position.
  void addRepulsion(int i, const float* p, float theta, double force[3]) const;
  // The points leaf by leaf: neighbours in space follow each other.
  const std::vector<int>& order() const { return order_; }

 private:
  struct Node {
    float centre[3];
    float count;
    float diagonal2;  // squared diagonal of the box
    int32_t skip;     // entry after this subtree; an inner node's left child is the next entry
    int32_t begin;    // its points are order_[begin, end)
    int32_t end;
    bool leaf;
  };
  void buildNode(const float* positions, int begin, int end);
  void fitNode(int k);

  std::vector<Node> nodes_;
  std::vector<int> order_;
  std::vector<float> points_;  // positions in the order of order_
  float leafDiagonal_ = 0;
};
