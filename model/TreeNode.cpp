/*
 * Builds a linked merge tree from a parent array and merge heights, then answers questions about
 * it by walking it depth-first. The constructor makes one node per hierarchy entry. The
 * constructed object becomes the last node, which is the root, and the other nodes are kept in
 * owned_, so deleting the root frees the whole tree. build links each leaf up its chain of parents
 * with addChild, then fills in level, leafCount and firstLeaf in a single walk. leaves, leafIds,
 * find and partitionAtHeight all traverse through walk, which reports events from an explicit
 * stack instead of recursing, so a deep tree does not deepen the call stack.
 */
#include "model/TreeNode.h"

#include <cwchar>

#include "model/Exceptions.h"

TreeNode::TreeNode() : ZarnObject(ObjectType::TREE_NODE) {}

// Only the root fills owned_, so deleting a non-root node frees nothing below it.
TreeNode::~TreeNode() {
  for (TreeNode* node : owned_) delete node;
}

// childSet and parentSet give quick membership tests, while children keeps insertion order, which
// walk and firstLeaf depend on; a parent is recorded on the child only once.
void TreeNode::addChild(TreeNode* child) {
  childSet.insert(child);
  children.push_back(child);
  isLeaf = false;
  if (child->parentSet.insert(this).second) child->parents.push_back(this);
}

TreeNode::TreeNode(const Hierarchy& hierarchy, const VectorDouble& dissimilarities)
    : ZarnObject(ObjectType::TREE_NODE) {
  const int n = hierarchy.size();
  if (n < 1) return;
  const std::string problem = parentForestProblem(hierarchy);
  if (!problem.empty()) throw ZarnException("Hierarchy is not a forest: " + problem);
  std::vector<TreeNode*> nodes(static_cast<size_t>(n));
  owned_.reserve(static_cast<size_t>(n) - 1);
  for (int i = 0; i < n - 1; ++i) {
    nodes[i] = new TreeNode();
    owned_.push_back(nodes[i]);
  }
  nodes[n - 1] = this;
  // A constructor that throws never runs the destructor, so without this catch the nodes already
  // allocated would leak.
  try {
    build(hierarchy, dissimilarities, nodes);
  } catch (...) {
    for (TreeNode* node : owned_) delete node;
    owned_.clear();
    throw;
  }
}

void TreeNode::build(const Hierarchy& hierarchy, const VectorDouble& dissimilarities,
                     const std::vector<TreeNode*>& nodes) {
  const int n = hierarchy.size();
  // A merge tree of L leaves has L-1 internal nodes, so n = 2L-1. For example, n = 5 gives leaves
  // 0-2 and internal nodes 3 and 4, whose heights are dissimilarity elements 1 and 2.
  const int leafTotal = (n + 1) / 2;
  for (int i = 0; i < n; ++i) {
    TreeNode* node = nodes[i];
    node->id = i;
    node->firstLeaf = i;
    if (i >= leafTotal) node->height = static_cast<float>(dissimilarities.element(i - leafTotal + 1));
  }
  // The parents form a forest (checked by the constructor), so every chain ends.
  const int* parent = hierarchy.raw();
  for (int a = 0; a < leafTotal; ++a) {
    TreeNode* c = nodes[a];
    // parent is indexed from 1 and holds 1-based numbers: parent[a + 1] = p names node p - 1 as
    // the parent of node a, and the climb stops at any value below 2.
    int p = parent[a + 1];
    while (p >= 2) {
      TreeNode* pn = nodes[p - 1];
      // If c is already linked here, an earlier leaf has climbed this chain and everything above
      // is already linked.
      if (pn->childSet.count(c)) break;
      pn->addChild(c);
      c = pn;
      p = parent[p];
    }
  }
  // DESCEND sets each node's distance from the root. CHILD_DONE adds leaf counts upward. NODE_DONE
  // comes after all children are finished, so the first child's firstLeaf is already final.
  walk(this, [](const TreeWalkEvent& e) {
    switch (e.kind) {
      case TreeWalkEvent::DESCEND: e.child->level = e.depth; break;
      case TreeWalkEvent::CHILD_DONE:
        if (e.parent) e.parent->leafCount += e.child->isLeaf ? 1 : e.child->leafCount;
        break;
      case TreeWalkEvent::NODE_DONE: e.parent->firstLeaf = e.parent->children[0]->firstLeaf; break;
    }
  });
}

// For root R with leaf A and then node B over leaves C and D, the events are: DESCEND R→A,
// CHILD_DONE A, DESCEND R→B, DESCEND B→C, CHILD_DONE C, DESCEND B→D, CHILD_DONE D, NODE_DONE B,
// CHILD_DONE R←B, NODE_DONE R.
void TreeNode::walk(TreeNode* start, const std::function<void(const TreeWalkEvent&)>& visit) {
  // A leaf start has no children to index, so it is reported on its own as a child with no parent.
  if (start->isLeaf) {
    visit({TreeWalkEvent::CHILD_DONE, nullptr, 0, start, 0});
    return;
  }
  struct Frame {
    TreeNode* node;
    int position;
  };
  std::vector<Frame> stack;
  stack.push_back({start, 0});
  visit({TreeWalkEvent::DESCEND, start, 0, start->children[0], 1});
  while (!stack.empty()) {
    Frame& top = stack.back();
    TreeNode* child = top.node->children[static_cast<size_t>(top.position)];
    if (!child->isLeaf) {
      stack.push_back({child, 0});
      visit({TreeWalkEvent::DESCEND, child, 0, child->children[0], static_cast<int>(stack.size())});
      continue;
    }
    visit({TreeWalkEvent::CHILD_DONE, top.node, top.position, child, static_cast<int>(stack.size())});
    // Advance past finished children, closing nodes whose children are all done.
    while (!stack.empty()) {
      Frame& f = stack.back();
      ++f.position;
      if (f.position < static_cast<int>(f.node->children.size())) {
        visit({TreeWalkEvent::DESCEND, f.node, f.position, f.node->children[f.position],
               static_cast<int>(stack.size())});
        break;
      }
      TreeNode* done = f.node;
      visit({TreeWalkEvent::NODE_DONE, done, f.position - 1, done, static_cast<int>(stack.size())});
      stack.pop_back();
      if (stack.empty()) break;
      Frame& up = stack.back();
      visit({TreeWalkEvent::CHILD_DONE, up.node, up.position, done, static_cast<int>(stack.size())});
    }
  }
}

std::vector<TreeNode*> TreeNode::leaves(TreeNode* start) {
  std::vector<TreeNode*> out;
  walk(start, [&](const TreeWalkEvent& e) {
    if (e.kind == TreeWalkEvent::CHILD_DONE && e.child->isLeaf) out.push_back(e.child);
  });
  return out;
}

std::vector<int> TreeNode::leafIds(TreeNode* start) {
  std::vector<int> out;
  for (TreeNode* leaf : leaves(start)) out.push_back(leaf->id);
  return out;
}

TreeNode* TreeNode::find(TreeNode* root, int id) {
  // The walk reports the start as a child only when it is a leaf, so the start is tested here, and
  // the result is nullptr when no node has the id.
  if (root->id == id) return root;
  TreeNode* found = nullptr;
  walk(root, [&](const TreeWalkEvent& e) {
    if (!found && e.kind == TreeWalkEvent::CHILD_DONE && e.child->id == id) found = e.child;
  });
  return found;
}

std::vector<int> TreeNode::leafIdsUnder(TreeNode* root, int id) {
  TreeNode* node = find(root, id);
  return node ? leafIds(node) : std::vector<int>();
}

Partition* TreeNode::partitionAtHeight(double threshold) {
  // A root that is itself a leaf is one cluster of one leaf.
  auto* partition = new Partition(isLeaf ? 1 : leafCount);
  int counter = 1;
  walk(this, [&](const TreeWalkEvent& e) {
    // Each child of a node higher than threshold starts a new cluster number. Example: root height
    // 5 over leaf A and node B (height 2, leaves C and D), cut at 3, gives A 2 and C, D 3; cut at
    // 6, all leaves get 1. The caller owns the returned Partition.
    if (e.kind == TreeWalkEvent::DESCEND && e.parent->height > threshold) {
      ++counter;
    } else if (e.kind == TreeWalkEvent::CHILD_DONE && e.child->isLeaf) {
      // Leaf ids are 0-based while the partition is 1-based.
      partition->element(e.child->id + 1) = counter;
    }
  });
  return partition;
}

std::wstring TreeNode::describe() const {
  wchar_t buffer[128];
  std::swprintf(buffer, 128, L"id=%d level=%d numOfLeafs=%d", id, level, leafCount);
  return buffer;
}
