#pragma once
// Big merge trees for the dendrogram benchmarks, and the plain drawing (every
// merge's three lines and a dot per leaf) they are compared with.
#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "framework/DendrogramData.h"
#include "handlers/hierarchy/engine/HierarchyPicture.h"
#include "model/Hierarchy.h"
#include "model/HierarchyTree.h"
#include "model/TypedVectors.h"

struct Tree {
  const char* name;
  std::unique_ptr<HierarchyTree> tree;
  std::unique_ptr<VectorDouble> dissimilarities;
  std::unique_ptr<VectorDouble> density;
  std::unique_ptr<Permutation> reorder;

  // What the dendrogram draws of it, with the density as side curve.
  DendrogramData data() const {
    DendrogramData drawn;
    drawn.tree = tree.get();
    drawn.dissimilarities = dissimilarities.get();
    drawn.reorder = reorder.get();
    drawn.sideMetric = density.get();
    return drawn;
  }
};

// Merges of random live pairs (balanced: the two oldest; chain: the newest
// with the next leaf), levels rising with the merge, leaves in the order of
// a depth-first walk as the leaf-order handler gives them.
inline Tree makeTree(const char* name, int leaves, int shape, unsigned seed) {
  std::mt19937 random(seed);
  LinkHierarchy hierarchy(leaves);
  std::vector<int> live(leaves);
  std::iota(live.begin(), live.end(), 1);
  size_t head = 0;  // balanced: live[head..] are the roots in age order
  std::vector<double> levels;
  for (int merge = 1; merge < leaves; ++merge) {
    int a, b;
    if (shape == 0) {
      a = live[head++];
      b = live[head++];
      live.push_back(leaves + merge);
    } else if (shape == 1) {
      a = merge == 1 ? 1 : leaves + merge - 1;
      b = merge + 1;
    } else {
      std::uniform_int_distribution<size_t> any(head, live.size() - 1);
      size_t i = any(random), j = any(random);
      while (j == i) j = any(random);
      a = live[i];
      b = live[j];
      live[i] = leaves + merge;
      live[j] = live.back();
      live.pop_back();
    }
    hierarchy[a] = hierarchy[b] = leaves + merge;
    levels.push_back(static_cast<double>(merge) / leaves);
  }
  hierarchy[2 * leaves - 1] = 0;
  Tree t{name, std::make_unique<HierarchyTree>(hierarchy), std::make_unique<VectorDouble>(leaves - 1),
         std::make_unique<VectorDouble>(leaves - 1), std::make_unique<Permutation>(leaves)};
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int i = 1; i < leaves; ++i) {
    (*t.dissimilarities)[i] = levels[i - 1];
    (*t.density)[i] = unit(random);
  }
  int next = 1;
  std::vector<int> stack{t.tree->nodeCount()};
  while (!stack.empty()) {
    const int k = stack.back();
    stack.pop_back();
    if (k <= leaves) {
      (*t.reorder)[k] = next++;
    } else {
      stack.push_back(t.tree->node(k).right);
      stack.push_back(t.tree->node(k).left);
    }
  }
  return t;
}

// The peer: every merge's two stems and bar, the root's stem and a dot per leaf.
inline size_t plainDrawing(const Tree& t, double spacing, double plotHeight, HierarchyPicture& picture) {
  const HierarchyTree& tree = *t.tree;
  const int leaves = tree.leafCount();
  picture.lines.clear();
  picture.dots.clear();
  std::vector<double> x(tree.nodeCount() + 1), y(tree.nodeCount() + 1);
  for (int k = 1; k <= tree.nodeCount(); ++k) {
    if (k <= leaves) {
      x[k] = ((*t.reorder)[k] - 1) * spacing + 10;
      y[k] = plotHeight + 4;
      picture.dots.push_back({static_cast<int>(x[k]) - 3, static_cast<int>(y[k]) - 3, 6, {}});
      continue;
    }
    const auto [a, b] = tree.node(k);
    y[k] = (1.0 - (*t.dissimilarities)[k - leaves]) * plotHeight + 4;
    const int xa = static_cast<int>(x[a]), xb = static_cast<int>(x[b]), yk = static_cast<int>(y[k]);
    picture.lines.push_back({xa, yk, xa, static_cast<int>(y[a]), {}});
    picture.lines.push_back({xb, static_cast<int>(y[b]), xb, yk, {}});
    picture.lines.push_back({xa, yk, xb, yk, {}});
    x[k] = (x[a] + x[b]) / 2;
  }
  return picture.lines.size() + picture.dots.size();
}

