/*
 * Checks DendrogramLayout's zoomable view. renderView draws one window of trees with thousands of
 * leaves; zoomAt and pan keep a DendrogramViewport inside the picture; thresholdAt turns a click
 * in the side band into a threshold. The helpers build trees as parent arrays for linkHierarchy.
 * referencePixels then redraws every stem and bar of the plain drawing pixel by pixel, and the
 * fewer, merged lines from renderView must cover exactly those pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "HierarchyFixtures.h"
#include "TestNetworks.h"
#include "handlers/hierarchy/engine/DendrogramLayout.h"
#include "model/HierarchyTree.h"
#include "model/TypedVectors.h"

namespace {

// A merge tree with its dissimilarities and an optional leaf order.
struct TreeCase {
  std::unique_ptr<HierarchyTree> tree;
  std::unique_ptr<VectorDouble> dissimilarities;
  std::unique_ptr<Permutation> reorder;

  // The DendrogramData holds raw pointers to what this TreeCase owns, so the TreeCase must outlive
  // any layout built from it.
  DendrogramData data() const {
    DendrogramData d;
    d.tree = tree.get();
    d.dissimilarities = dissimilarities.get();
    d.reorder = reorder.get();
    return d;
  }
};

// Merges of pairs picked by `pick` from the live nodes, dissimilarities from `level`.
template <typename Pick, typename Level>
TreeCase mergedTree(int leaves, Pick pick, Level level) {
  // The parent of node n is stored at index n − 1. Leaves are 1..leaves, merge m creates node
  // leaves + m, and the root keeps parent 0.
  std::vector<int> parents(2 * leaves - 1, 0);
  std::vector<int> live(leaves);
  std::iota(live.begin(), live.end(), 1);
  std::vector<double> levels;
  for (int merge = 1; merge < leaves; ++merge) {
    const std::pair<size_t, size_t> at = pick(live);
    const int a = live[at.first];
    const int b = live[at.second];
    parents[a - 1] = parents[b - 1] = leaves + merge;
    // Erasing the larger index first keeps the smaller index valid. The new node goes to the back
    // of the live list.
    live.erase(live.begin() + std::max(at.first, at.second));
    live.erase(live.begin() + std::min(at.first, at.second));
    live.push_back(leaves + merge);
    levels.push_back(level(merge));
  }
  TreeCase c;
  c.tree = std::make_unique<HierarchyTree>(*linkHierarchy(leaves, parents));
  c.dissimilarities = vectorOf<VectorDouble>(levels);
  return c;
}

TreeCase balancedTree(int leaves) {
  // Always merging the two front nodes works like a queue: with 4 leaves, 1+2 → 5, 3+4 → 6, then
  // 5+6 → 7. A power-of-two count therefore gives a full binary tree, with levels rising from
  // 1/leaves to just below 1.
  return mergedTree(
      leaves, [](const std::vector<int>&) { return std::pair<size_t, size_t>{0, 1}; },
      [leaves](int merge) { return static_cast<double>(merge) / leaves; });
}

TreeCase caterpillarTree(int leaves) {
  TreeCase c;
  c.tree = std::make_unique<HierarchyTree>(*caterpillar(leaves));
  std::vector<double> levels;
  // The square roots keep the levels rising and below 1, but unevenly spaced.
  for (int merge = 1; merge < leaves; ++merge) levels.push_back(std::sqrt(static_cast<double>(merge) / leaves));
  c.dissimilarities = vectorOf<VectorDouble>(levels);
  return c;
}

// Random pairs at random levels above 1 (so scaled against the largest), so
// that levels are not monotone; leaves shuffled (lines cross) or in the order
// of a depth-first walk (subtrees side by side).
TreeCase randomTree(int leaves, unsigned seed, bool shuffled = true) {
  std::mt19937 random(seed);
  TreeCase c = mergedTree(
      leaves,
      [&](const std::vector<int>& live) {
        std::uniform_int_distribution<size_t> any(0, live.size() - 1);
        const size_t a = any(random);
        // b is redrawn until it differs from a, so a node is never paired with itself. While
        // merges remain, live has at least two entries.
        size_t b = any(random);
        while (b == a) b = any(random);
        return std::pair<size_t, size_t>{a, b};
      },
      [&](int) { return std::uniform_real_distribution<double>(0.0, 3.0)(random); });
  std::vector<int> order(leaves);
  if (shuffled) {
    std::iota(order.begin(), order.end(), 1);
    // The shuffle draws from the same engine after the tree is built, so one seed always yields
    // the same tree and the same order.
    std::shuffle(order.begin(), order.end(), random);
  } else {
    int next = 1;
    // The walk pushes the right child before the left, so the left child pops first. Leaves get
    // consecutive positions, so each subtree's leaves sit side by side.
    std::vector<int> stack{c.tree->nodeCount()};
    while (!stack.empty()) {
      const int k = stack.back();
      stack.pop_back();
      if (k <= leaves) {
        order[k - 1] = next++;
      } else {
        stack.push_back(c.tree->node(k).right);
        stack.push_back(c.tree->node(k).left);
      }
    }
  }
  c.reorder = vectorOf<Permutation>(order);
  return c;
}

using Pixels = std::set<std::pair<int, int>>;

// Every line of the plain drawing (each merge: two stems and a bar; the
// root's stem), cut to the tree's part of the window, as pixels.
Pixels referencePixels(const TreeCase& c, const DendrogramLayout& layout, const DendrogramViewport& view,
                       int treeRight, int height, std::set<int>& dotColumns) {
  const HierarchyTree& tree = *c.tree;
  const int leaves = tree.leafCount();
  // Only the spacing and the plot height are zoomed; the margins are not. Leaf k sits at (position
  // − 1) · spacing + margin, and a bar at (1 − d / maxDissimilarity) · plot + topMargin. Each
  // coordinate is floored and then shifted by the offsets.
  const double spacing = layout.leafSpacing * view.zoomX;
  const double plot = layout.plotHeight * view.zoomY;
  const double leafRow = plot + DendrogramLayout::topMargin;
  auto px = [&](double v) { return static_cast<int>(std::floor(v)) - view.offsetX; };
  auto py = [&](double v) { return static_cast<int>(std::floor(v)) - view.offsetY; };
  auto level = [&](int k) {
    return (1.0 - (*c.dissimilarities)[k - leaves] / layout.maxDissimilarity) * plot + DendrogramLayout::topMargin;
  };
  Pixels pixels;
  // Fills every pixel of an axis-aligned segment, ends included, keeping only those inside the
  // tree's columns and the picture's rows.
  auto line = [&](int x1, int y1, int x2, int y2) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
      for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
        if (x >= 0 && x < treeRight && y >= 0 && y < height) pixels.insert({x, y});
  };
  std::vector<double> x(tree.nodeCount() + 1);
  std::vector<double> y(tree.nodeCount() + 1);
  for (int k = 1; k <= tree.nodeCount(); ++k) {  // children come before their parents
    if (k <= leaves) {
      x[k] = ((c.reorder ? (*c.reorder)[k] : k) - 1) * spacing + DendrogramLayout::margin;
      y[k] = leafRow;
      if (px(x[k]) >= 0 && px(x[k]) < treeRight) dotColumns.insert(px(x[k]));
      continue;
    }
    const auto [a, b] = tree.node(k);
    y[k] = level(k);
    // Levels need not rise, so a stem may run up or down; line orders its ends itself.
    line(px(x[a]), py(y[k]), px(x[a]), py(y[a]));
    line(px(x[b]), py(y[b]), px(x[b]), py(y[k]));
    line(px(x[a]), py(y[k]), px(x[b]), py(y[k]));
    x[k] = (x[a] + x[b]) / 2;
  }
  const int root = tree.nodeCount();
  line(px(x[root]), py(DendrogramLayout::topMargin), px(x[root]), py(y[root]));
  return pixels;
}

}  // namespace

// However many leaves share a pixel column, the drawing covers exactly the
// pixels of the plain drawing, with maximal runs and one dot per column.
TEST(DendrogramView, BigTreesCoverThePlainDrawingWithFewLines) {
  struct Row {
    const char* name;
    TreeCase tree;
    int width, height;
    DendrogramViewport view;
  };
  Row rows[] = {
      {"balanced 4096", balancedTree(4096), 300, 200, {}},
      {"caterpillar 3000", caterpillarTree(3000), 300, 200, {}},
      {"random 5000", randomTree(5000, 7), 400, 150, {}},
      {"random 5000 zoomed", randomTree(5000, 7), 400, 150, {37.0, 3.0, 5000, 120}},
      {"random 20000 in leaf order", randomTree(20000, 11, false), 300, 150, {}},
      {"balanced 64, wider than a pixel", balancedTree(64), 700, 300, {}},
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    DendrogramLayout layout(row.tree.data());
    layout.setArea(row.width, row.height, false);
    DendrogramViewport view = row.view;
    const HierarchyPicture picture = layout.renderView(view);
    EXPECT_EQ(view.zoomX, row.view.zoomX);
    std::set<int> dotColumns;
    const Pixels expected = referencePixels(row.tree, layout, view, picture.width, picture.height, dotColumns);

    Pixels drawn;
    for (const PictureLine& l : picture.lines) {
      // Each line must be horizontal or vertical with its ends ordered; otherwise the rasterising
      // loops below would miss its pixels.
      ASSERT_TRUE(l.x1 <= l.x2 && l.y1 <= l.y2 && (l.x1 == l.x2 || l.y1 == l.y2));
      for (int x = l.x1; x <= l.x2; ++x)
        for (int y = l.y1; y <= l.y2; ++y) drawn.insert({x, y});
    }
    // Equality means nothing is drawn outside the plain drawing and none of its pixels is missing,
    // even where many leaves share a column.
    EXPECT_EQ(drawn, expected);
    // Runs are maximal: no two horizontal runs of a row touch or overlap.
    std::vector<std::vector<int>> rowRuns;  // y, x1, x2
    for (const PictureLine& l : picture.lines)
      if (l.y1 == l.y2 && l.x1 != l.x2) rowRuns.push_back({l.y1, l.x1, l.x2});
    std::sort(rowRuns.begin(), rowRuns.end());
    for (size_t i = 1; i < rowRuns.size(); ++i)
      if (rowRuns[i][0] == rowRuns[i - 1][0]) {
        // After sorting by row and then start, each run must begin at least two columns past the
        // previous run's end. Runs that touch or overlap should have been drawn as one.
        EXPECT_GT(rowRuns[i][1], rowRuns[i - 1][2] + 1) << "row " << rowRuns[i][0];
      }
    // The line count is bounded by the picture's size, not by the leaf count, which here is up to
    // 20000.
    EXPECT_LT(picture.lines.size(), static_cast<size_t>(4 * (picture.width + picture.height)));
    std::set<int> dots;
    // A dot's column is its x plus 3. A second dot in the same column makes the insert fail.
    for (const PictureDot& dot : picture.dots) EXPECT_TRUE(dots.insert(dot.x + 3).second) << "two dots at " << dot.x;
    EXPECT_EQ(dots, dotColumns);
  }
}

// Zooming keeps the point under the pointer in place; zoom and window stay
// within the picture.
TEST(DendrogramView, ZoomAndPanStayInsideThePicture) {
  const TreeCase tree = balancedTree(1024);  // 280 / 1023 pixels per leaf in 300 x 200
  DendrogramLayout layout(tree.data());
  layout.setArea(300, 200, false);
  // With 1024 leaves the spacing is (300 − 20) / 1023 pixels, and zoom stops where one leaf takes
  // mostPixelsPerLeaf pixels.
  const double mostZoomX = DendrogramLayout::mostPixelsPerLeaf / layout.leafSpacing;
  // At zoom 4 the picture is 1023 · spacing · 4 + 20 wide. The farthest right offset is that
  // width, floored, minus the 300-pixel window.
  const int rightmost = static_cast<int>(std::floor(1023 * layout.leafSpacing * 4 + 20)) - 300;
  // Viewports list zoomX, zoomY, offsetX, offsetY. At x 150, the content point 10 + 140 becomes 10
  // + 280 at zoom 2, so the offset is 290 − 150 = 140. At y 54, which is 50 below the top margin,
  // zoom 3 gives 150 + 4, so the offset is 100.
  struct Row {
    const char* name;
    DendrogramViewport start;
    void (*act)(const DendrogramLayout&, DendrogramViewport&);
    DendrogramViewport expected;
  } rows[] = {
      {"zoom at the left margin keeps the window", {},
       [](const DendrogramLayout& l, DendrogramViewport& v) { l.zoomAt(v, 2, 1, 10, 50); }, {2, 1, 0, 0}},
      {"zoom at the middle moves the window by the zoomed distance", {},
       [](const DendrogramLayout& l, DendrogramViewport& v) { l.zoomAt(v, 2, 1, 150, 50); }, {2, 1, 140, 0}},
      {"vertical zoom about a row", {},
       [](const DendrogramLayout& l, DendrogramViewport& v) { l.zoomAt(v, 1, 3, 150, 54); }, {1, 3, 0, 100}},
      {"zoom out stops at the whole tree", {2, 1, 140, 0},
       [](const DendrogramLayout& l, DendrogramViewport& v) { l.zoomAt(v, 0.1, 0.1, 150, 50); }, {1, 1, 0, 0}},
      {"zoom in stops at the most pixels per leaf", {},
       [](const DendrogramLayout& l, DendrogramViewport& v) { l.zoomAt(v, 1e9, 1, 10, 50); }, {mostZoomX, 1, 0, 0}},
      {"drag left shows more of the right", {2, 1, 140, 0},
       [](const DendrogramLayout& l, DendrogramViewport& v) { l.pan(v, -50, 0); }, {2, 1, 190, 0}},
      {"drag stops at the left end", {2, 1, 140, 0},
       [](const DendrogramLayout& l, DendrogramViewport& v) { l.pan(v, 500, 30); }, {2, 1, 0, 0}},
      {"drag stops at the right end", {4, 1, 0, 0},
       [](const DendrogramLayout& l, DendrogramViewport& v) { l.pan(v, -100000, 0); }, {4, 1, rightmost, 0}},
  };
  // A drag of −50 adds 50 to offsetX. Zooming out and dragging stop at the picture's edges, and at
  // zoomY 1 the vertical offset stays 0.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DendrogramViewport view = row.start;
    row.act(layout, view);
    EXPECT_DOUBLE_EQ(view.zoomX, row.expected.zoomX);
    EXPECT_DOUBLE_EQ(view.zoomY, row.expected.zoomY);
    EXPECT_EQ(view.offsetX, row.expected.offsetX);
    EXPECT_EQ(view.offsetY, row.expected.offsetY);
  }
}

// A click in the side band gives the threshold at its height, snapped to a
// curve point within 3 pixels.
TEST(DendrogramView, ClickOnTheCurveGivesTheThreshold) {
  const HierarchyTree tree(*linkHierarchy(3, {4, 4, 5, 5, 0}));
  auto dissimilarities = vectorOf<VectorDouble>(std::vector<double>{0.2, 0.7});
  auto metric = vectorOf<VectorDouble>(std::vector<double>{0.5, 0.25});
  DendrogramData data;
  data.tree = &tree;
  data.dissimilarities = dissimilarities.get();
  data.sideMetric = metric.get();
  DendrogramLayout layout(data);
  layout.setArea(410, 100, false);  // band from x 300; merge 1 at y 84, merge 2 at y 34
  // y 60 lies 56 rows below the top margin on a 100-row plot, which gives 1 − 56/100. Above the
  // plot the value is 1.0, the top of the scale rather than the largest dissimilarity 0.7; below
  // the plot it is 0. x 380 is 6 columns from merge 2's point at 374, yet it snaps, since y 36 is
  // 2 rows from 34.
  struct Row {
    const char* name;
    int x, y;
    std::optional<double> threshold;
  } rows[] = {
      {"in the tree", 200, 84, std::nullopt},       {"on the maximum", 349, 84, 0.2},
      {"near merge 2", 380, 36, 0.7},               {"between points", 350, 60, 1.0 - 56.0 / 100},
      {"above the plot: the largest", 350, 0, 1.0}, {"below the plot: zero", 350, 107, 0.0},
  };
  DendrogramViewport view;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<double> threshold = layout.thresholdAt(view, row.x, row.y);
    ASSERT_EQ(threshold.has_value(), row.threshold.has_value());
    if (threshold) {
      EXPECT_DOUBLE_EQ(*threshold, *row.threshold);
    }
  }
  data.sideMetric = nullptr;
  DendrogramLayout withoutCurve(data);
  withoutCurve.setArea(410, 100, false);
  // Without a side metric there is no curve, so even a click right of x 300 gives no threshold.
  EXPECT_FALSE(withoutCurve.thresholdAt(view, 400, 84));
}
