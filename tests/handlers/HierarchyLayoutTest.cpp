/*
 * Checks the box and split hierarchy layouts against hand-computed coordinates for one three-leaf
 * tree. It then checks what is built on those layouts: cutting at a display depth, hit testing,
 * the threshold line, the drawn picture with its shades, tint and texts, a single-leaf tree, and
 * label validation. Each test builds a fresh tree and calls buildLayout before reading boxes,
 * hitTest or drawLayout. Box coordinates are fractions of the drawing area, and only drawLayout
 * scales them to pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HierarchyFixtures.h"
#include "handlers/hierarchy/engine/NodeTexts.h"
#include "handlers/hierarchy/engine/boxRepresentation.h"
#include "handlers/hierarchy/engine/splitBoxRepresentation.h"
#include "model/Exceptions.h"
#include "model/SimpleValues.h"
#include "model/TreeNode.h"
#include "plan/TextMeasure.h"

namespace {

// Leaves 1, 2, 3; node 4 = (1, 2) at 0.2; root 5 = (4, 3) at 0.7.
std::unique_ptr<TreeNode> threeLeafTree() {
  // Heights are indexed from 1: entry 1 is node 4's height and entry 2 the root's. Every expected
  // coordinate below is scaled by these two values.
  VectorDouble dissimilarities(2);
  dissimilarities[1] = 0.2;
  dissimilarities[2] = 0.7;
  return std::make_unique<TreeNode>(*linkHierarchy(3, {4, 4, 5, 5, 0}), dissimilarities);
}

// Texts are 6 pixels a character wide and 10 high.
class FixedMeasure : public TextMeasure {
 public:
  // Fixed metrics make text positions predictable; for example "bb" measures 12 by 10 pixels.
  TextExtent extent(const std::wstring& text) const override {
    return {static_cast<int>(text.size()) * 6, 10};
  }
};

// expectBoxes compares the lists position by position, so each table must follow the order in
// which the layout stores its boxes.
struct ExpectedBox {
  int id;  // the node's id
  float x, y, width, height;
  // Grey level of the box. In the tables it falls with depth (255 for the root, 215 for its
  // children, 174 below them), and legend boxes get 238.
  int shade;
};

// The size check stops the test before the loop could index past either vector. Coordinates get
// 1e-4 slack because they are float sums of fractions such as 13/36.
void expectBoxes(const std::vector<LayoutBox>& boxes, const std::vector<ExpectedBox>& expected) {
  ASSERT_EQ(boxes.size(), expected.size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(boxes[i].node->id, expected[i].id);
    EXPECT_NEAR(boxes[i].x, expected[i].x, 1e-4);
    EXPECT_NEAR(boxes[i].y, expected[i].y, 1e-4);
    EXPECT_NEAR(boxes[i].width, expected[i].width, 1e-4);
    EXPECT_NEAR(boxes[i].height, expected[i].height, 1e-4);
    EXPECT_EQ(boxes[i].shade, expected[i].shade);
  }
}

}  // namespace

TEST(HierarchyLayout, BoxLayoutOfTheThreeLeafTree) {
  auto tree = threeLeafTree();
  // Depth 5 exceeds the tree's depth, so no node is cut.
  boxRepresentation layout(5);
  layout.buildLayout(tree.get());
  EXPECT_EQ(layout.layoutRoot, tree.get());
  // The root spans y 0.1 to 0.9, and node 4 rises 0.2 / 0.7 of that span from the bottom, so its
  // top is 0.1 + 0.8 * (1 - 0.2857) ≈ 0.6714. Leaves sit in the band from 0.9 to 1.0.
  const float node4Y = 0.1f + 0.8f * (1 - 0.2f / 0.7f);
  // Order: root, then its children right to left (leaf 3, node 4), then node 4's children right to
  // left, then the two legend boxes across the top. In 36ths, leaf 1 spans 2 to 12, leaf 2 spans
  // 13 to 23, node 4 spans 1 to 24 around them, and leaf 3 spans 25 to 35.
  expectBoxes(layout.boxes, {
                                {4, 0, 0.1f, 1, 0.8f, 255},
                                {2, 25 / 36.f, 0.9f, 10 / 36.f, 0.1f, 215},
                                {3, 1 / 36.f, node4Y, 23 / 36.f, 0.9f - node4Y, 215},
                                {1, 13 / 36.f, 0.9f, 10 / 36.f, 0.1f, 174},
                                {0, 2 / 36.f, 0.9f, 10 / 36.f, 0.1f, 174},
                                {3, 0.02f, 0.015f, 0.46f, 0.085f, 238},
                                {2, 0.52f, 0.015f, 0.46f, 0.085f, 238},
                            });
}

TEST(HierarchyLayout, SplitLayoutOfTheThreeLeafTree) {
  auto tree = threeLeafTree();
  splitBoxRepresentation layout(5);
  layout.buildLayout(tree.get());
  // Node 4's width: the root spans x 0.1 to 0.9, and node 4 takes 0.2 / 0.7 of that 0.8, about
  // 0.2286, ending at the leaf column at 0.9.
  const float g = 0.2f * 0.8f / 0.7f;
  // The box layout turned sideways: legend boxes run down the left edge, the root spans x 0.1 to
  // 0.9 at full height, and leaves fill the column from 0.9 to 1.0. Leaf 3 takes about half the
  // height, and node 4's two leaves share the rest.
  expectBoxes(layout.boxes, {
                                {3, 0.015f, 0.02f, 0.09f, 0.46f, 238},
                                {2, 0.015f, 0.52f, 0.09f, 0.46f, 238},
                                {4, 0.1f, 0, 0.8f, 1, 255},
                                {3, 0.9f - g, 0.005f, g, 0.49f, 215},
                                {0, 0.9f, 0.006f, 0.1f, 0.243f, 174},
                                {1, 0.9f, 0.251f, 0.1f, 0.243f, 174},
                                {2, 0.9f, 0.501f, 0.1f, 0.498f, 215},
                            });
}

// Depth 1 keeps only the root's children; a collapsed inner child still gets room.
TEST(HierarchyLayout, DisplayDepthCutsBoxes) {
  auto tree = threeLeafTree();
  boxRepresentation box(1);
  box.buildLayout(tree.get());
  // The two legend boxes remain, so the five boxes are the root, its two children and two legends;
  // node 4's children are cut.
  EXPECT_EQ(box.boxes.size(), 5u);  // root, leaf 3, node 4, legend
  splitBoxRepresentation split(1);
  split.buildLayout(tree.get());
  EXPECT_EQ(split.boxes.size(), 5u);  // legend, root, node 4, leaf 3
}

TEST(HierarchyLayout, HitTestFindsTheDeepestBox) {
  auto tree = threeLeafTree();
  boxRepresentation layout(5);
  layout.buildLayout(tree.get());
  // Traced against the box table. (0.3, 0.8) lies in both the root and node 4, and the deeper node
  // 4 wins. (0.9, 0.5) lies right of node 4, which ends at 24/36, and above leaf 3's band, so only
  // the root holds it. (0.3, 0.05) hits node 4's legend box. (0.5, 0.05) falls in the gap from
  // 0.48 to 0.52 between the legend boxes, above the root, so nothing is hit.
  struct Row {
    float x, y;
    int id;  // -1: nothing
  } rows[] = {{0.3f, 0.8f, 3}, {0.1f, 0.95f, 0}, {0.3f, 0.05f, 3}, {0.5f, 0.05f, -1}, {0.8f, 0.95f, 2},
              {0.9f, 0.5f, 4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.x) + "," + std::to_string(row.y));
    TreeNode* hit = layout.hitTest(row.x, row.y);
    EXPECT_EQ(hit ? hit->id : -1, row.id);
  }
}

TEST(HierarchyLayout, ThresholdLineOnTheRootsScale) {
  auto tree = threeLeafTree();
  FixedMeasure measure;
  // Worked at 600 by 200. A threshold of 0.35 is half the root's 0.7: the box layout draws it at
  // 0.1 + 0.8 * 0.5 = 0.5 of the height (y 100), and the split layout at 0.5 of the width (x 300).
  // A threshold of 0.7 lands on the root's edge at 0.1 * 200 = 20. A threshold of 0.8 exceeds the
  // root's height, so no line is drawn.
  struct Row {
    double threshold;
    bool split;
    std::vector<PictureLine> lines;
  } rows[] = {
      {0.35, false, {{0, 100, 600, 100, {255, 0, 0}}}},
      {0.35, true, {{300, 0, 300, 200, {255, 0, 0}}}},
      {0.7, false, {{0, 20, 600, 20, {255, 0, 0}}}},
      {0.8, false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.threshold) + (row.split ? " split" : " box"));
    // The base pointer lets the same drawing checks run on either layout.
    std::unique_ptr<baseRepresentation> layout;
    if (row.split)
      layout = std::make_unique<splitBoxRepresentation>(5);
    else
      layout = std::make_unique<boxRepresentation>(5);
    layout->buildLayout(tree.get());
    SimpleDouble threshold(row.threshold);
    // The null arguments stand for the label vector and the selected node, leaving both out.
    const HierarchyPicture picture = layout->drawLayout(600, 200, measure, nullptr, &threshold, nullptr, false);
    ASSERT_EQ(picture.lines.size(), row.lines.size());
    for (size_t i = 0; i < row.lines.size(); ++i) {
      // Single precision may put a line one pixel off the exact product.
      EXPECT_NEAR(picture.lines[i].x1, row.lines[i].x1, 1);
      EXPECT_NEAR(picture.lines[i].y1, row.lines[i].y1, 1);
      EXPECT_NEAR(picture.lines[i].x2, row.lines[i].x2, 1);
      EXPECT_NEAR(picture.lines[i].y2, row.lines[i].y2, 1);
      EXPECT_EQ(picture.lines[i].colour, row.lines[i].colour);
    }
  }
}

TEST(HierarchyLayout, DrawingShadesTintsAndTexts) {
  auto tree = threeLeafTree();
  boxRepresentation layout(5);
  layout.buildLayout(tree.get());
  // Labels are indexed from 1 by leaf: leaf 1 is "a", leaf 2 is "bb" and leaf 3 is "c".
  VectorString labels(3);
  labels[1] = L"a";
  labels[2] = L"bb";
  labels[3] = L"c";
  // find takes the 0-based id, so id 3 is node 4.
  TreeNode* node4 = TreeNode::find(tree.get(), 3);
  const HierarchyPicture picture = layout.drawLayout(360, 100, FixedMeasure(), &labels, nullptr, node4, false);
  EXPECT_EQ(picture.background, (PictureColour{0, 0, 0}));
  // Selecting node 4 adds one tint rectangle over its box and one over its legend box.
  ASSERT_EQ(picture.rects.size(), layout.boxes.size() + 2);  // node 4 and its legend box tinted
  EXPECT_EQ(picture.rects[0].colour, (PictureColour{255, 255, 255}));
  // The tint rectangle (rects[3]) is drawn right after node 4's own grey rectangle (rects[2]).
  EXPECT_EQ(picture.rects[2].x, 10);  // node 4 at 1/36 of 360
  EXPECT_EQ(picture.rects[2].colour, (PictureColour{215, 215, 215}));
  EXPECT_EQ(picture.rects[3].colour, (PictureColour{255, 215, 40}));
  // No threshold was passed, so no line is drawn.
  EXPECT_TRUE(picture.lines.empty());
  std::vector<std::wstring> texts;
  for (const PictureText& text : picture.texts) texts.push_back(text.text);
  // Texts follow the box order. Inner boxes show their height to four places and leaves show their
  // labels: the root 0.7000, leaf 3 "c", node 4 0.2000, then "bb" and "a", then the legend texts.
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"0.7000", L"c", L"0.2000", L"bb", L"a", L"0.2000", L"c"}));
  // Leaf "bb" (box x 13/36, width 10/36, y 0.9) reads upward, centred in its box.
  EXPECT_EQ(picture.texts[3].angle, 90);
  // Rotated by 90 degrees, the 10-pixel text height lies along x and the 12-pixel width along y.
  // The box centre x is (13 + 5) / 36 * 360 = 180, minus 5; the centre y is 0.95 * 100 = 95, plus
  // 6.
  EXPECT_NEAR(picture.texts[3].x, 180 - 5, 1);
  EXPECT_NEAR(picture.texts[3].y, 95 + 6, 1);
}

TEST(HierarchyLayout, SingleLeafAndBadDepth) {
  // One leaf with no heights: each layout yields a single box for it, and a threshold has nothing
  // to cut, so no line is drawn.
  auto leaf = std::make_unique<TreeNode>(*linkHierarchy(1, {0}), VectorDouble(0));
  for (int split = 0; split < 2; ++split) {
    SCOPED_TRACE(split);
    std::unique_ptr<baseRepresentation> layout;
    if (split)
      layout = std::make_unique<splitBoxRepresentation>(5);
    else
      layout = std::make_unique<boxRepresentation>(5);
    layout->buildLayout(leaf.get());
    ASSERT_EQ(layout->boxes.size(), 1u);
    EXPECT_EQ(layout->boxes[0].node, leaf.get());
    SimpleDouble threshold(0.5);
    EXPECT_TRUE(layout->drawLayout(100, 100, FixedMeasure(), nullptr, &threshold, nullptr, false).lines.empty());
  }
  // Depths below 1 are rejected in the constructor, before any layout is built.
  for (int depth : {0, -3}) {
    SCOPED_TRACE(depth);
    try {
      boxRepresentation layout(depth);
      FAIL() << "accepted depth";
    } catch (const ZarnException& e) {
      EXPECT_STREQ(e.what(), "The display depth must be at least 1.");
    }
  }
}

TEST(HierarchyLayout, LabelsMustCoverTheLeaves) {
  auto tree = threeLeafTree();
  // Counts at or above the tree's 3 leaves pass, so extra labels are allowed; fewer throw a
  // message naming both counts.
  for (int count : {0, 2, 3, 4}) {
    SCOPED_TRACE(count);
    VectorString labels(count);
    if (count >= 3) {
      EXPECT_NO_THROW(requireLabelsFor(labels, *tree));
      continue;
    }
    try {
      requireLabelsFor(labels, *tree);
      FAIL() << "accepted";
    } catch (const ZarnException& e) {
      EXPECT_EQ(std::string(e.what()),
                "The label vector has " + std::to_string(count) + " entries; the hierarchy has 3 leaves.");
    }
  }
}
