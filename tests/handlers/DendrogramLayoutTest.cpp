/*
 * Checks the fixed-size picture that DendrogramLayout draws from a DendrogramData. The data holds
 * a HierarchyTree, one dissimilarity per merge, and an optional leaf order, label colours,
 * threshold and side metric. renderPicture returns axis-aligned lines and leaf dots in pixels, and
 * the layout exposes the leafSpacing, plotHeight and sideBand it chose. The constructor checks
 * each vector's length against the tree and throws ZarnException with a message that names the
 * vector.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HierarchyFixtures.h"
#include "TestNetworks.h"
#include "handlers/hierarchy/engine/DendrogramLayout.h"
#include "model/Exceptions.h"
#include "model/HierarchyTree.h"
#include "model/SimpleValues.h"
#include "plan/TextMeasure.h"

namespace {

// Leaves 1, 2, 3; node 4 = (1, 2); root 5 = (4, 3).
HierarchyTree threeLeafTree() { return HierarchyTree(*linkHierarchy(3, {4, 4, 5, 5, 0})); }

// The lines as runs from their smaller to their larger end, sorted.
std::vector<std::vector<int>> linesOf(const HierarchyPicture& picture) {
  // Each line is turned to run from its smaller to its larger ends, and the list is sorted, so the
  // comparison ignores drawing order and direction.
  std::vector<std::vector<int>> lines;
  for (const PictureLine& l : picture.lines)
    lines.push_back({std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2), std::max(l.y1, l.y2)});
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace

// Docked in 300 x 100: spacing 140, plot height 100 (the least), picture 300 x 108.
TEST(DendrogramLayout, BarsStemAndLeavesOfTheThreeLeafTree) {
  // Leaves sit at x 10, 150 and 290: a margin of 10, and (300 − 20) / 2 = 140 between leaves. Bar
  // rows fit y = (1 − d) · 100 + 4 here, so merge 1 (d 0.2) is at 84, the root (0.7) at 34 and the
  // leaf row at 104.
  const HierarchyTree tree = threeLeafTree();
  auto dissimilarities = vectorOf<VectorDouble>(std::vector<double>{0.2, 0.7});
  DendrogramData data;
  data.tree = &tree;
  data.dissimilarities = dissimilarities.get();
  DendrogramLayout layout(data);
  const HierarchyPicture picture = layout.renderPicture(300, 100, false);
  EXPECT_EQ(layout.leafSpacing, 140);
  EXPECT_EQ(layout.plotHeight, 100);
  EXPECT_EQ(picture.width, 300);
  EXPECT_EQ(picture.height, 108);
  // Node 4 sits at x 80, midway between 10 and 150. The root sits midway between 80 and 290, at
  // 185, and its stem rises to the top margin at y 4. Each dot's x is its leaf's column minus 3.
  EXPECT_EQ(linesOf(picture), (std::vector<std::vector<int>>{{10, 84, 10, 104},
                                                              {10, 84, 150, 84},
                                                              {80, 34, 80, 84},
                                                              {80, 34, 290, 34},
                                                              {150, 84, 150, 104},
                                                              {185, 4, 185, 34},
                                                              {290, 34, 290, 104}}));
  std::vector<int> dots;
  for (const PictureDot& dot : picture.dots) dots.push_back(dot.x);
  EXPECT_EQ(dots, (std::vector<int>{7, 147, 287}));
}

// Leaf k sits at position reorder[k]; leaves and labels take their colours.
TEST(DendrogramLayout, ReorderLabelsAndColours) {
  const HierarchyTree tree = threeLeafTree();
  auto dissimilarities = vectorOf<VectorDouble>(std::vector<double>{0.2, 0.7});
  // Leaf 1 goes to position 2 (x 150), leaf 2 to 3 (x 290) and leaf 3 to 1 (x 10). The dots are
  // still listed by leaf number, not by position.
  auto reorder = vectorOf<Permutation>(std::vector<int>{2, 3, 1});
  auto colours = vectorOf<VectorInt>(std::vector<int>{0x0000ff, 0x00ff00, 0xff0000});
  DendrogramData data;
  data.tree = &tree;
  data.dissimilarities = dissimilarities.get();
  data.reorder = reorder.get();
  data.labelColours = colours.get();
  DendrogramLayout layout(data);
  const HierarchyPicture picture = layout.renderPicture(300, 100, false);
  ASSERT_EQ(picture.dots.size(), 3u);
  EXPECT_EQ(picture.dots[0].x + 3, 150);
  EXPECT_EQ(picture.dots[1].x + 3, 290);
  EXPECT_EQ(picture.dots[2].x + 3, 10);
  // The low byte of each colour value becomes the first component and the high byte the last, so
  // leaf 1's 0x0000ff gives {255, 0, 0}.
  EXPECT_EQ(picture.dots[0].colour, (PictureColour{255, 0, 0}));
  EXPECT_EQ(picture.dots[1].colour, (PictureColour{0, 255, 0}));
  EXPECT_EQ(picture.dots[2].colour, (PictureColour{0, 0, 255}));
}

// The threshold line lies on the bars' scale: a threshold equal to a merge's
// dissimilarity crosses that merge's bar, whatever the largest dissimilarity.
TEST(DendrogramLayout, ThresholdLineMeetsTheBars) {
  const HierarchyTree tree = threeLeafTree();
  struct Row {
    std::vector<double> dissimilarities;
    double threshold;
    int y;
  } rows[] = {{{0.2, 0.7}, 0.2, 84}, {{0.2, 0.7}, 0.7, 34}, {{1.0, 4.0}, 1.0, 79}, {{1.0, 4.0}, 4.0, 4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.threshold);
    auto dissimilarities = vectorOf<VectorDouble>(row.dissimilarities);
    SimpleDouble threshold(row.threshold);
    DendrogramData data;
    data.tree = &tree;
    data.dissimilarities = dissimilarities.get();
    data.threshold = &threshold;
    DendrogramLayout layout(data);
    const HierarchyPicture picture = layout.renderPicture(300, 100, false);
    // The threshold line is the last line drawn and spans from the first leaf column 10 to the
    // last, 290.
    const PictureLine& line = picture.lines.back();
    EXPECT_EQ(line.colour, (PictureColour{0, 0, 255}));
    EXPECT_EQ(std::vector<int>({line.x1, line.y1, line.x2, line.y2}), std::vector<int>({10, row.y, 290, row.y}));
  }
}

TEST(DendrogramLayout, SideMetricStepsInTheRightBand) {
  const HierarchyTree tree = threeLeafTree();
  auto dissimilarities = vectorOf<VectorDouble>(std::vector<double>{0.2, 0.7});
  auto metric = vectorOf<VectorDouble>(std::vector<double>{0.5, 0.25});
  DendrogramData data;
  data.tree = &tree;
  data.dissimilarities = dissimilarities.get();
  data.sideMetric = metric.get();
  DendrogramLayout layout(data);
  // At width 410 the tree keeps 300 columns and spacing 140; the extra 110 columns form the side
  // band, which starts at x 300.
  const HierarchyPicture picture = layout.renderPicture(410, 100, false);
  EXPECT_EQ(layout.sideBand, 110);
  EXPECT_EQ(layout.leafSpacing, 140);
  EXPECT_EQ(picture.width, 410);
  // Points by ascending y: merge 2 (y 34, x 410-10-25-1), merge 1 (y 84, x 410-10-50-1).
  std::vector<std::vector<int>> band;
  // linesOf sorts by the smaller x, so a line whose smaller x is at least 300 lies wholly in the
  // band.
  for (const std::vector<int>& line : linesOf(picture))
    if (line[0] >= 300) band.push_back(line);
  // Each merge's point is at x = 410 − 10 − metric · 100 − 1 on that merge's bar row. The curve
  // runs down from merge 1 to the leaf row, across from 349 to 374, then up to merge 2's row.
  EXPECT_EQ(band, (std::vector<std::vector<int>>{{349, 84, 349, 104}, {349, 84, 374, 84}, {374, 34, 374, 84}}));
  // The curve's maximum (0.5 at merge 1) is marked.
  ASSERT_FALSE(picture.dots.empty());
  const PictureDot& mark = picture.dots.back();
  EXPECT_EQ(mark.colour, (PictureColour{255, 0, 0}));
  // The mark is the last dot, drawn in red, and its centre is the point with the largest metric.
  EXPECT_EQ(std::vector<int>({mark.x + mark.size / 2, mark.y + mark.size / 2}), std::vector<int>({349, 84}));
}

TEST(DendrogramLayout, SingleLeafNeedsNoSpacing) {
  // A single leaf has no merges, so its dissimilarity vector is empty. The picture is the two
  // 10-pixel margins and one stem from the top margin to the leaf row.
  const HierarchyTree tree(*linkHierarchy(1, {0}));
  VectorDouble dissimilarities(0);
  DendrogramData data;
  data.tree = &tree;
  data.dissimilarities = &dissimilarities;
  DendrogramLayout layout(data);
  const HierarchyPicture picture = layout.renderPicture(300, 100, false);
  EXPECT_EQ(layout.leafSpacing, 5);
  EXPECT_EQ(picture.width, 20);
  EXPECT_EQ(linesOf(picture), (std::vector<std::vector<int>>{{10, 4, 10, 104}}));
}

// Every vector shorter than the tree needs is a reported failure.
TEST(DendrogramLayout, ShortVectorsAreRejected) {
  const HierarchyTree tree = threeLeafTree();
  auto dissimilarities = vectorOf<VectorDouble>(std::vector<double>{0.2, 0.7});
  auto shortDissimilarities = vectorOf<VectorDouble>(std::vector<double>{0.2});
  auto shortReorder = vectorOf<Permutation>(std::vector<int>{1, 2});
  auto badReorder = vectorOf<Permutation>(std::vector<int>{1, 2, 4});
  VectorString shortLabels(2);
  auto shortColours = vectorOf<VectorInt>(std::vector<int>{0});
  // Dissimilarities and the side metric need one entry per merge (2), while reorder, labels and
  // colours need one per leaf (3). The bad reorder has the right length but places a leaf outside
  // 1..3.
  auto shortMetric = vectorOf<VectorDouble>(std::vector<double>{0.5});
  struct Row {
    // Each row swaps in one field through a captureless lambda, which converts to this function
    // pointer. The vector travels as const void * and is cast back to its own type.
    void (*spoil)(DendrogramData&, const void*);
    const void* vector;
    const char* message;
  } rows[] = {
      {[](DendrogramData& d, const void* v) { d.dissimilarities = static_cast<const VectorDouble*>(v); },
       shortDissimilarities.get(), "The dissimilarity vector has 1 entries; the dendrogram needs 2."},
      {[](DendrogramData& d, const void* v) { d.reorder = static_cast<const Permutation*>(v); }, shortReorder.get(),
       "The reorder permutation vector has 2 entries; the dendrogram needs 3."},
      {[](DendrogramData& d, const void* v) { d.reorder = static_cast<const Permutation*>(v); }, badReorder.get(),
       "The reorder permutation places leaf 3 at 4, outside 1..3."},
      {[](DendrogramData& d, const void* v) { d.labels = static_cast<const VectorString*>(v); }, &shortLabels,
       "The label vector has 2 entries; the dendrogram needs 3."},
      {[](DendrogramData& d, const void* v) { d.labelColours = static_cast<const VectorInt*>(v); },
       shortColours.get(), "The label colour vector has 1 entries; the dendrogram needs 3."},
      {[](DendrogramData& d, const void* v) { d.sideMetric = static_cast<const VectorDouble*>(v); },
       shortMetric.get(), "The side metric vector has 1 entries; the dendrogram needs 2."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    DendrogramData data;
    data.tree = &tree;
    data.dissimilarities = dissimilarities.get();
    // Every other field is valid, so the message checked belongs to the one vector this row
    // spoils.
    row.spoil(data, row.vector);
    try {
      DendrogramLayout layout(data);
      // Construction alone must throw; reaching this line means the layout accepted the vector.
      FAIL() << "accepted";
    } catch (const ZarnException& e) {
      EXPECT_STREQ(e.what(), row.message);
    }
  }
}
