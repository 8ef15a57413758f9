#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/Hierarchy.h"
#include "model/TypedVectors.h"

class TreeNode;

// One event of TreeNode::walk. `parent` is null only for the single event
// reported when the walk starts at a leaf.
struct TreeWalkEvent {
  enum Kind { DESCEND, CHILD_DONE, NODE_DONE };
  Kind kind;
  TreeNode* parent;  // the node whose child position `index` the event names
  int index;
  TreeNode* child;   // child `index` of parent (DESCEND, CHILD_DONE); parent for NODE_DONE
  int depth;         // nodes on the walk's stack
};

// A node of a linked merge tree with heights, levels and leaf counts. The root
// is the published data object and owns every node below it.
class TreeNode : public ZarnObject {
 public:
  TreeNode();
  // Builds the whole tree; the constructed object is the root. Throws
  // ZarnException naming a node when the parents are not a forest.
  TreeNode(const Hierarchy& hierarchy, const VectorDouble& dissimilarities);
  ~TreeNode() override;

  ZarnObject* createEmpty() const override { return new TreeNode(); }
  // A tree node cannot be copied: returns nullptr.
  ZarnObject* clone() const override { return nullptr; }

  // Depth-first walk below start with an explicit stack (no recursion).
  static void walk(TreeNode* start, const std::function<void(const TreeWalkEvent&)>& visit);
  static std::vector<TreeNode*> leaves(TreeNode* start);
  static std::vector<int> leafIds(TreeNode* start);
  static TreeNode* find(TreeNode* root, int id);
  static std::vector<int> leafIdsUnder(TreeNode* root, int id);

  // Cluster numbers of the leaves when the tree is cut at threshold (call on the root).
  Partition* partitionAtHeight(double threshold);
  std::wstring describe() const;

  void addChild(TreeNode* child);

  std::set<TreeNode*> parentSet;
  std::vector<TreeNode*> parents;
  std::set<TreeNode*> childSet;
  std::vector<TreeNode*> children;
  float height = -1.0f;
  float secondHeight = 0.0f;
  int id = 0;
  int firstLeaf = 0;
  int level = 0;
  bool isLeaf = true;
  int leafCount = 0;

 private:
  void build(const Hierarchy& hierarchy, const VectorDouble& dissimilarities,
             const std::vector<TreeNode*>& nodes);

  std::vector<TreeNode*> owned_;  // every other node of the tree (root only)
};
