#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Balanced KD tree for Barnes-Hut repulsion over points of 3 floats each. Inner
// nodes split their points at the median of the longest side of their bounding
// box; a leaf holds at most kLeafSize points. The shape of the tree depends on the
// point count only, so building and refitting on any number of threads gives the
// same tree.
//
// Repulsion is computed a leaf at a time: one walk collects what acts on all
// points of the leaf. A node whose box diagonal is below theta times its least
// distance from the leaf's box acts on each of them as its count of points at its
// centre of mass, each with the force law of a single point; the points of nodes
// that open are summed one by one.
class BarnesHutTree {
 public:
  static constexpr int kLeafSize = 32;

  // Builds the tree over points 0..n-1 of positions.
  void build(const float* positions, int n, int threads);
  // Recomputes boxes and centres from moved positions, keeping the grouping.
  void refit(const float* positions, int threads);
  // Mean box diagonal of the leaves when the tree was built: points that moved by
  // about this much since then leave refitted boxes loose and far groups open.
  float leafDiagonal() const { return leafDiagonal_; }

  int leafCount() const { return static_cast<int>(leaves_.size()); }
  // The points of leaf l are order()[leafBegin(l) .. leafEnd(l)).
  int leafBegin(int l) const { return nodes_[static_cast<std::size_t>(leaves_[static_cast<std::size_t>(l)])].begin; }
  int leafEnd(int l) const { return nodes_[static_cast<std::size_t>(leaves_[static_cast<std::size_t>(l)])].end; }
  // The points leaf by leaf: neighbours in space follow each other.
  const std::vector<int>& order() const { return order_; }

  // What acts on the points of one leaf; reused between leaves.
  struct Interactions {
    std::vector<float> x, y, z, weight;
  };
  // Sets force[3k..3k+2] of the k-th point p of leaf l to the sum over all points q
  // of (p − q) / |p − q|² (coincident points add nothing), far groups approximated.
  void leafRepulsion(int l, float theta, Interactions& scratch, float* force) const;

  // A node's centre and count, or a box corner and 0, as one register.
  using Quad = float __attribute__((vector_size(4 * sizeof(float))));

 private:
  struct Node {
    float centre[3];
    float count;
    float diagonal2;  // squared diagonal of the box
    int32_t skip;     // entry after this subtree; an inner node's left child is the next entry
    int32_t begin;    // its points are order_[begin, end)
    int32_t end;
  };
  struct Box {
    float low[3];
    float high[3];
  };
  static Quad centreAndCount(const Node& nd);
  bool isLeaf(const Node& nd) const { return nd.end - nd.begin <= kLeafSize; }
  int layOut(int begin, int end);
  void split(const float* positions, int k, int threads);
  void fitLeaf(int k);
  void mergeChildren(int k);

  std::vector<Node> nodes_;  // depth first, parents before their children
  std::vector<Box> boxes_;   // per node
  std::vector<int> leaves_;  // node indices of the leaves in order
  std::vector<int> order_;
  std::vector<float> points_;  // positions in the order of order_
  int laidOutFor_ = -1;        // point count the node array was laid out for
  float leafDiagonal_ = 0;
};
