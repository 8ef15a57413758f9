/*
 * Checks that cutting a binary merge tree at a dissimilarity threshold gives the expected cluster
 * number per leaf and the expected cluster count. Checks that the leaf order numbers leaves by a
 * left-first walk, and that both walks reject malformed parent arrays with one fixed message. Each
 * table case builds a HierarchyTree from a link hierarchy and wraps its dissimilarities in a
 * VectorDouble, one per inner node in node order. It then compares the partition returned by the
 * cut and the count read afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "handlers/hierarchy/engine/DissimilarityCut.h"
#include "handlers/hierarchy/engine/HierarchyLeafOrder.h"
#include "tests/handlers/HierarchyFixtures.h"
#include "tests/handlers/TestNetworks.h"

namespace {

// Serves both as a merge dissimilarity and as a threshold. The cases expect a NaN merge never to
// join its children, and a NaN threshold to join nothing.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Leaves 1..4: node 5 = (2, 3), node 6 = (1, 4), root 7 = (6, 5): the walk meets 1, 4, 2, 3.
std::unique_ptr<LinkHierarchy> crossedTree() { return linkHierarchy(4, {6, 5, 5, 6, 7, 7, 0}); }

// Leaves 1..3: node 4 = (1, 2), root 5 = (4, 3).
std::unique_ptr<LinkHierarchy> smallTree() { return linkHierarchy(3, {4, 4, 5, 5, 0}); }

}  // namespace

TEST(DissimilarityCut, ClustersAndTheirNumbers) {
  struct Case {
    const char* name;
    std::unique_ptr<LinkHierarchy> hierarchy;
    std::vector<double> dissimilarities;
    double threshold;
    std::vector<int> partition;
    int clusters;
  };
  // Trace "equal to a merge": node 4 joins leaves 1 and 2 at 0.2, so threshold 0.2 joins them
  // while node 5 at 0.7 stays open, giving {1, 1, 2}. "Topmost node wins": root 5 at 0.3 joins
  // everything although node 4 at 0.9 lies above 0.5. "Left-first numbering": threshold 0.0 keeps
  // every leaf apart, and the walk meets 1, 4, 2, 3, so leaf 4 gets 2 and leaf 2 gets 3.
  Case cases[] = {
      {"below every merge", smallTree(), {0.2, 0.7}, 0.1, {1, 2, 3}, 3},
      {"equal to a merge", smallTree(), {0.2, 0.7}, 0.2, {1, 1, 2}, 2},
      {"at the root", smallTree(), {0.2, 0.7}, 0.7, {1, 1, 1}, 1},
      {"above the root", smallTree(), {0.2, 0.7}, 5.0, {1, 1, 1}, 1},
      {"not a number never opens", smallTree(), {NaN, 0.7}, 0.5, {1, 2, 3}, 3},
      {"not-a-number threshold", smallTree(), {0.2, 0.7}, NaN, {1, 2, 3}, 3},
      {"topmost node wins", smallTree(), {0.9, 0.3}, 0.5, {1, 1, 1}, 1},
      {"left-first numbering", crossedTree(), {0.1, 0.5, 0.9}, 0.0, {1, 3, 4, 2}, 4},
      {"two clusters", crossedTree(), {0.1, 0.5, 0.9}, 0.5, {1, 2, 2, 1}, 2},
      {"single leaf", linkHierarchy(1, {0}), {}, 0.5, {1}, 1},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    HierarchyTree tree(*c.hierarchy);
    auto d = vectorOf<VectorDouble>(c.dissimilarities);
    DissimilarityCut cut(tree, *d);
    // clusterCount is read after cut, so it reports the count of the cut just made.
    EXPECT_EQ(valuesOf(*cut.cut(c.threshold)), c.partition);
    EXPECT_EQ(cut.clusterCount(), c.clusters);
  }
}

TEST(HierarchyLeafOrder, NumbersLeavesLeftFirst) {
  HierarchyTree tree(*crossedTree());
  EXPECT_EQ(valuesOf(*hierarchyLeafOrder(tree)), (std::vector<int>{1, 3, 4, 2}));
  HierarchyTree single(*linkHierarchy(1, {0}));
  EXPECT_EQ(valuesOf(*hierarchyLeafOrder(single)), (std::vector<int>{1}));
}

TEST(HierarchyTreeWalks, RejectMalformedTrees) {
  struct Case {
    const char* name;
    std::unique_ptr<LinkHierarchy> hierarchy;
    const char* why;  // after the defined text
  };
  // In the first case node 2 has parent 0 beside node 3, so node 3 gets only one child, reported
  // as -1. In the second case every node, node 3 included, names 3 as its parent, so the walk
  // comes back to node 1.
  Case cases[] = {
      {"inner node with one child", linkHierarchy(2, {3, 0, 0}),
       "Node 3 has a child -1, outside 1..3: the parents of the hierarchy form no binary tree there."},
      {"cycle through the root", linkHierarchy(2, {3, 3, 3}),
       "The walk meets node 1 again: the parents of the hierarchy run in a cycle."},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    HierarchyTree tree(*c.hierarchy);
    auto d = vectorOf<VectorDouble>(std::vector<double>{0.5});
    // Both walks run on each malformed tree: walk 0 is the dissimilarity cut and walk 1 the leaf
    // order. Each must throw; ADD_FAILURE records a walk that returns normally.
    for (int walk = 0; walk < 2; ++walk) {
      try {
        if (walk == 0)
          DissimilarityCut(tree, *d).cut(1.0);
        else
          hierarchyLeafOrder(tree);
        ADD_FAILURE() << "no exception, walk " << walk;
      } catch (const ZarnException& e) {
        // The message must be the exception's fixed prefix followed exactly by the case's
        // explanation.
        EXPECT_EQ(std::string(e.what()), std::string("HierarchyTree: out of bounds exception. ") + c.why);
      }
    }
  }
}
