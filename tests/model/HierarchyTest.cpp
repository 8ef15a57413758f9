/*
 * Tests three views of an agglomerative hierarchy. NodeHierarchy and LinkHierarchy are parent
 * vectors. HierarchyTree turns the parents into left and right child pairs. TreeNode builds a
 * pointer tree with levels, leaf counts and heights from a parent vector and a dissimilarity
 * vector. SmallTree is the shared fixture, in which nodes 1..3 are leaves and every later node is
 * a merge whose height sits in d. Other tests cover bounds errors, a single leaf, partitions cut
 * at a height, the event order of a depth-first walk, a million-leaf chain, and parent vectors
 * that are not a forest.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Exceptions.h"
#include "model/HierarchyTree.h"
#include "model/TreeNode.h"

namespace {
// Leaves 1, 2, 3; node 4 = merge(1, 2) at 0.2; root 5 = merge(4, 3) at 0.7.
struct SmallTree {
  // With 3 leaves there are 2*3-1 = 5 nodes, so parent slots 1..5 are written.
  NodeHierarchy h{3};
  // One height per merge: d[1] belongs to node 4 and d[2] to node 5.
  VectorDouble d{2};
  SmallTree() {
    h[1] = 4;
    h[2] = 4;
    h[3] = 5;
    h[4] = 5;
    // A parent of 0 marks the root.
    h[5] = 0;
    d[1] = 0.2;
    d[2] = 0.7;
  }
};
}  // namespace

TEST(Hierarchy, SizesAndTypes) {
  LinkHierarchy h(3);
  EXPECT_EQ(h.size(), 5);
  EXPECT_EQ(h.leafCount(), 3);
  EXPECT_EQ(h.typeWord(), L"links");
  // A default-constructed NodeHierarchy reports size -1.
  EXPECT_EQ(NodeHierarchy().size(), -1);
}

TEST(HierarchyTree, ChildPairs) {
  SmallTree t;
  HierarchyTree tree(t.h);
  EXPECT_EQ(tree.size(), 5);
  EXPECT_EQ(tree.node(4).left, 1);
  EXPECT_EQ(tree.node(4).right, 2);
  EXPECT_EQ(tree.node(5).left, 4);
  EXPECT_EQ(tree.node(5).right, 3);
  // clone returns a base pointer. The cast and unique_ptr take ownership of the copy.
  std::unique_ptr<HierarchyTree> copy(static_cast<HierarchyTree*>(tree.clone()));
  EXPECT_EQ(copy->node(5).left, 4);
  try {
    // Only nodes 1..5 exist, so node 6 must throw before FAIL is reached.
    tree.node(6);
    FAIL();
  } catch (const ZarnException& e) {
    EXPECT_STREQ(e.what(), "HierarchyTree: out of bounds exception.");
  }
  NodeHierarchy one(1);
  HierarchyTree single(one);
  // A lone leaf has no children, shown as -1 on both sides.
  EXPECT_EQ(single.node(1).left, -1);
  EXPECT_EQ(single.node(1).right, -1);
}

TEST(HierarchyTree, ParentOutOfRangeIsRejected) {
  NodeHierarchy h(2);
  // Parent 9 lies outside 0..3, the node range of a two-leaf hierarchy, so construction throws.
  h[1] = 9;
  EXPECT_THROW(HierarchyTree tree(h), ZarnException);
}

TEST(TreeNode, BuildsLevelsCountsAndWalks) {
  SmallTree t;
  // TreeNode ids are expected one below the hierarchy's node numbers: node 5 becomes id 4, node 4
  // becomes id 3 and leaves 1..3 become ids 0..2. The root's height 0.7 is d[2].
  TreeNode root(t.h, t.d);
  EXPECT_EQ(root.id, 4);
  EXPECT_EQ(root.leafCount, 3);
  EXPECT_EQ(root.firstLeaf, 0);
  EXPECT_FLOAT_EQ(root.height, 0.7f);
  ASSERT_EQ(root.children.size(), 2u);
  TreeNode* first = root.children[0];
  EXPECT_EQ(first->id, 3);
  EXPECT_EQ(first->level, 1);
  EXPECT_EQ(first->leafCount, 2);
  // parents holds back pointers. The merge below the root has the root as its only parent.
  EXPECT_EQ(first->parents, std::vector<TreeNode*>{&root});
  EXPECT_EQ(root.children[1]->level, 1);
  EXPECT_EQ(first->children[0]->level, 2);
  EXPECT_EQ(root.describe(), L"id=4 level=0 numOfLeafs=3");

  std::vector<std::string> events;
  TreeNode::walk(&root, [&](const TreeWalkEvent& e) {
    // DESCEND and CHILD_DONE bracket each child visit. Any other kind is written as N, and in the
    // expected list it follows the last child of each parent.
    const char* kind = e.kind == TreeWalkEvent::DESCEND ? "D" : e.kind == TreeWalkEvent::CHILD_DONE ? "C" : "N";
    events.push_back(std::string(kind) + std::to_string(e.parent->id) + "." + std::to_string(e.index) +
                     "@" + std::to_string(e.depth));
  });
  // Trace: descend into child 0 of the root (id 3), visit its leaves 0 and 1 with an N after the
  // second, finish child 0, then visit leaf id 2 as child 1 and end with N.
  EXPECT_EQ(events, (std::vector<std::string>{"D4.0@1", "D3.0@2", "C3.0@2", "D3.1@2", "C3.1@2",
                                              "N3.1@2", "C4.0@1", "D4.1@1", "C4.1@1", "N4.1@1"}));
  // leafIds lists leaf ids in walk order.
  EXPECT_EQ(TreeNode::leafIds(&root), (std::vector<int>{0, 1, 2}));
  // An unknown id gives nullptr and an empty leaf list instead of throwing.
  EXPECT_EQ(TreeNode::find(&root, 99), nullptr);
  EXPECT_TRUE(TreeNode::leafIdsUnder(&root, 99).empty());
  // Id 3 is the merge of the first two leaves, so its leaf ids are 0 and 1.
  EXPECT_EQ(TreeNode::leafIdsUnder(&root, 3), (std::vector<int>{0, 1}));
  EXPECT_EQ(TreeNode::leafIdsUnder(&root, 2), (std::vector<int>{2}));
}

TEST(TreeNode, PartitionAtHeight) {
  SmallTree t;
  TreeNode root(t.h, t.d);
  // A cut at 0.5 keeps the 0.2 merge but not the 0.7 one, so leaves 1 and 2 share a cluster and
  // leaf 3 is alone. A cut at 1.0 lies above every merge and puts all leaves in cluster 1.
  std::unique_ptr<Partition> low(root.partitionAtHeight(0.5));
  EXPECT_EQ((*low)[1], 2);
  EXPECT_EQ((*low)[2], 2);
  EXPECT_EQ((*low)[3], 3);
  std::unique_ptr<Partition> high(root.partitionAtHeight(1.0));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ((*high)[i], 1);
}

TEST(TreeNode, SingleLeaf) {
  NodeHierarchy h(1);
  // No merges, so the dissimilarity vector is empty.
  VectorDouble d(0);
  TreeNode root(h, d);
  EXPECT_TRUE(root.isLeaf);
  EXPECT_EQ(root.id, 0);
  // With no merge there is no height. The lone leaf is expected to report -1 and a leaf count of
  // 0.
  EXPECT_FLOAT_EQ(root.height, -1.0f);
  EXPECT_EQ(root.leafCount, 0);
  int events = 0;
  // Walking a lone leaf yields exactly one CHILD_DONE event, at depth 0.
  TreeNode::walk(&root, [&](const TreeWalkEvent& e) {
    ++events;
    EXPECT_EQ(e.kind, TreeWalkEvent::CHILD_DONE);
    EXPECT_EQ(e.depth, 0);
  });
  EXPECT_EQ(events, 1);
  std::unique_ptr<Partition> p(root.partitionAtHeight(0.0));
  EXPECT_EQ((*p)[1], 1);
}

TEST(TreeNode, ShortDissimilarityVectorThrows) {
  SmallTree t;
  VectorDouble shortVector(1);
  // Two merges need two heights, so a one-element vector makes construction throw VectorException.
  EXPECT_THROW(TreeNode root(t.h, shortVector), VectorException);
}

// A caterpillar of a million leaves: every walk and the destructor must not recurse.
TEST(TreeNode, DeepTreeNeedsNoRecursion) {
  const int leaves = 1000000;
  NodeHierarchy h(leaves);
  VectorDouble d(leaves - 1);
  // Merge k joins node (k == 1 ? 1 : L+k-1) with leaf k+1.
  for (int k = 1; k < leaves; ++k) {
    // Merge k creates node L+k, and the two lines below make it the parent of both of its
    // children.
    int node = leaves + k;
    h[k + 1] = node;
    h[k == 1 ? 1 : leaves + k - 1] = node;
    d[k] = k;
  }
  // The last merge, node 2L-1, is the single root.
  h[2 * leaves - 1] = 0;
  TreeNode root(h, d);
  EXPECT_EQ(root.leafCount, leaves);
  // Heights equal k, so a cut at L/2 falls in the middle of the chain. Leaves 1 and 2, joined at
  // height 1, must share a cluster.
  std::unique_ptr<Partition> p(root.partitionAtHeight(leaves / 2.0));
  EXPECT_EQ((*p)[1], (*p)[2]);
  EXPECT_EQ(TreeNode::leafIds(&root).size(), static_cast<size_t>(leaves));
  HierarchyTree tree(h);
  // Leaf L is added by the last merge and ends up as the root's right child.
  EXPECT_EQ(tree.node(2 * leaves - 1).right, leaves);
}

// Parent vectors that are no forest: the tree is never built, and the message names the node.
TEST(TreeNode, ParentsThatAreNoForestAreRejected) {
  // Each case gives the parents of nodes 1..3 in a two-leaf hierarchy. Cases that form a forest,
  // including one with two roots, must build without an error.
  const struct {
    const char* name;
    std::vector<int> parents;  // of nodes 1..size
    const char* message;       // empty: built
  } cases[] = {
      {"two leaves, root 3", {3, 3, 0}, ""},
      {"two roots", {0, 3, 0}, ""},
      {"cycle through a leaf",
       {3, 3, 2},
       "Hierarchy is not a forest: node 3 lies on a cycle of parents and reaches no root"},
      {"root is its own parent",
       {3, 3, 3},
       "Hierarchy is not a forest: node 3 lies on a cycle of parents and reaches no root"},
      {"no root at all",
       {2, 3, 1},
       "Hierarchy is not a forest: node 1 lies on a cycle of parents and reaches no root"},
      {"parent beyond the nodes",
       {3, 4, 0},
       "Hierarchy is not a forest: the parent of node 2 is 4, outside 0..3"},
      {"negative parent", {-1, 3, 0}, "Hierarchy is not a forest: the parent of node 1 is -1, outside 0..3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkHierarchy h(2);
    // Case parents are 0-based in the vector and are copied into the hierarchy's 1-based slots.
    for (int i = 1; i <= 3; ++i) h[i] = c.parents[static_cast<size_t>(i - 1)];
    VectorDouble d(1);
    std::string thrown;
    // Construction errors are caught and their text compared. When nothing is thrown, thrown stays
    // empty.
    try {
      TreeNode root(h, d);
    } catch (const ZarnException& e) {
      thrown = e.what();
    }
    if (*c.message == '\0')
      EXPECT_EQ(thrown, "");
    else
      EXPECT_EQ(thrown, c.message);
  }
}
