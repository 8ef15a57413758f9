/*
 * Lays out a dendrogram and turns it into a HierarchyPicture made of lines, dots and texts. The
 * constructor checks the input sizes, finds the largest dissimilarity, builds DendrogramSpans, and
 * sorts the side-metric points by row. measureLabels and then setArea fix the label size, leaf
 * spacing and plot height, which the rendering, sizing and thresholdAt methods all read. A
 * DendrogramViewport holds zoom and offset; clamp, zoomAt and pan keep it in range. Nodes
 * 1..leaves are leaves, and each higher node k is the merge at dissimilarity k-leaves.
 */
#include "handlers/hierarchy/engine/DendrogramLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "handlers/hierarchy/engine/DendrogramSpans.h"
#include "handlers/hierarchy/engine/LineCoverage.h"
#include "model/Exceptions.h"
#include "model/HierarchyTree.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"
#include "model/TypedVectors.h"
#include "plan/TextMeasure.h"

namespace {
const PictureColour kBlack{0, 0, 0};
const PictureColour kThresholdColour{0, 0, 255};
const PictureColour kMarkColour{255, 0, 0};
constexpr int kSnapPixels = 3;  // a click this close to a curve point takes its dissimilarity

// A null vector (an absent optional input) passes, and a vector longer than needed is allowed.
void requireEntries(const npVectorBase* vector, int needed, const char* what) {
  if (vector && vector->size() < needed)
    throw ZarnException(
        fromUtf8(formatText("The %s vector has %d entries; the dendrogram needs %d.", what, vector->size(), needed)));
}

// floor(value), without a library call.
int pixel(double value) {
  // For example, -2.5 truncates to -2 and the comparison subtracts 1, giving -3, while 2.5 gives
  // 2.
  const int truncated = static_cast<int>(value);
  return truncated - (value < truncated);
}
}  // namespace

// The shown window and the zoomed scale of one drawing.
struct DendrogramLayout::Window {
  DendrogramViewport view;
  int width;      // picture size
  int height;
  int treeRight;  // the tree takes columns 0..treeRight-1, the side band the rest
  double spacing;  // zoomed
  // Window pixel of a point of the zoomed picture.
  int x(double virtualX) const { return pixel(virtualX) - view.offsetX; }
  int y(double virtualY) const { return pixel(virtualY) - view.offsetY; }
};

PictureColour unpackColour(int packed) {
  // Takes the low, middle and high bytes in that order.
  return PictureColour{packed & 0xff, (packed >> 8) & 0xff, (packed >> 16) & 0xff};
}

DendrogramLayout::DendrogramLayout(const DendrogramData& data) : data_(data) {
  leaves_ = data.tree->leafCount();
  // With n leaves there are n-1 merges, so n-1 dissimilarities are needed.
  if (leaves_ < 1) throw ZarnException(L"The hierarchy tree has no leaves.");
  requireEntries(data.dissimilarities, leaves_ - 1, "dissimilarity");
  requireEntries(data.reorder, leaves_, "reorder permutation");
  requireEntries(data.labels, leaves_, "label");
  requireEntries(data.labelColours, leaves_, "label colour");
  // The side metric is paired with each dissimilarity entry, so its length is compared with the
  // dissimilarity vector rather than with the leaf count.
  requireEntries(data.sideMetric, data.dissimilarities->size(), "side metric");
  // Only the range of each entry is checked here.
  if (data.reorder)
    for (int k = 1; k <= leaves_; ++k)
      if ((*data.reorder)[k] < 1 || (*data.reorder)[k] > leaves_)
        throw ZarnException(fromUtf8(formatText("The reorder permutation places leaf %d at %d, outside 1..%d.", k,
                                                (*data.reorder)[k], leaves_)));
  const VectorDouble& dissimilarities = *data.dissimilarities;
  for (int i = 1; i <= dissimilarities.size(); ++i) maxDissimilarity = std::max(maxDissimilarity, dissimilarities[i]);
  spans_ = std::make_unique<DendrogramSpans>(*data.tree, dissimilarities, data.reorder);
  if (data.sideMetric) {
    // By ascending y, merges at the same y in their own order.
    std::vector<std::pair<double, int>> points(dissimilarities.size());
    // The key 1 - d/max grows as the dissimilarity falls, and pairs compare their index second.
    // For example, d = [0.5, 1.0, 0.5] gives keys 0.5, 0, 0.5, so the order is 2, 1, 3.
    for (int i = 1; i <= dissimilarities.size(); ++i) points[i - 1] = {1.0 - dissimilarities[i] / maxDissimilarity, i};
    std::sort(points.begin(), points.end());
    curveOrder_.reserve(points.size());
    for (const auto& point : points) curveOrder_.push_back(point.second);
  }
}

DendrogramLayout::~DendrogramLayout() = default;

void DendrogramLayout::measureLabels(const TextMeasure& measure) {
  // The maxima are reset first, so measuring again with another font does not keep old sizes.
  maxLabelWidth = maxLabelHeight = 0;
  for (int k = 1; k <= leaves_; ++k) {
    const TextExtent extent = measure.extent(data_.labels ? (*data_.labels)[k] : std::to_wstring(k));
    maxLabelWidth = std::max(maxLabelWidth, extent.width);
    maxLabelHeight = std::max(maxLabelHeight, extent.height);
  }
}

void DendrogramLayout::setArea(int visibleWidth, int visibleHeight, bool labelsDrawn) {
  visibleWidth_ = visibleWidth;
  visibleHeight_ = visibleHeight;
  labelsDrawn_ = labelsDrawn;
  // The band gives the curve 100 pixels per unit of metric beside a margin. Without a side metric
  // it takes no width.
  sideBand = data_.sideMetric ? margin + 100.0 : 0.0;
  leafSpacing = labelsDrawn ? maxLabelHeight + 1.0 : 5.0;
  // A single leaf has no gaps, and the guard also avoids dividing by zero.
  if (leaves_ > 1) {
    // At least the least spacing while the tree fits the width (at least 100
    // pixels for the tree); closer where it would not.
    const double treeWidth = visibleWidth - 2 * margin - sideBand;
    leafSpacing = std::max(treeWidth / (leaves_ - 1), leafSpacing);
    // For example, a 760-pixel tree width with 11 leaves gives 76. A 50-pixel width with 51 leaves
    // gives max(1, 5) = 5, and then min(5, 100/50) = 2.
    leafSpacing = std::min(leafSpacing, std::max(treeWidth, 100.0) / (leaves_ - 1));
  }
  const double available = labelsDrawn ? visibleHeight - maxLabelWidth : visibleHeight;
  // The plot is at least 100 pixels tall, even in a tiny window.
  plotHeight = std::max(available - 2 * topMargin, 100.0);
}

HierarchyPicture DendrogramLayout::renderPicture(int visibleWidth, int visibleHeight, bool labelsDrawn) {
  setArea(visibleWidth, visibleHeight, labelsDrawn);
  DendrogramViewport whole;
  return renderView(whole);
}

double DendrogramLayout::virtualWidth(double zoomX) const {
  // Only the leaf spread is zoomed; the side band and margins keep their width.
  return sideBand + (leaves_ - 1) * leafSpacing * zoomX + 2 * margin;
}

double DendrogramLayout::virtualHeight(double zoomY) const {
  return plotHeight * zoomY + 2 * topMargin + (labelsDrawn_ ? maxLabelWidth : 0);
}

double DendrogramLayout::levelY(double dissimilarity, double zoomY) const {
  // The largest dissimilarity lands at topMargin, and 0 lands on the leaf row at plotHeight*zoomY
  // + topMargin.
  return (1.0 - dissimilarity / maxDissimilarity) * plotHeight * zoomY + topMargin;
}

DendrogramLayout::Window DendrogramLayout::windowOf(const DendrogramViewport& view) const {
  Window w;
  w.view = view;
  // The picture grows with zoom only up to the larger of the visible size and the unzoomed size.
  // Past that, zooming scrolls instead.
  w.width = pixel(std::min(virtualWidth(view.zoomX), std::max<double>(visibleWidth_, virtualWidth(1.0))));
  w.height = pixel(std::min(virtualHeight(view.zoomY), std::max<double>(visibleHeight_, virtualHeight(1.0))));
  // The side band sits at the window's right edge. Its x never includes offsetX, so it does not
  // scroll sideways.
  w.treeRight = w.width - pixel(sideBand);
  w.spacing = leafSpacing * view.zoomX;
  return w;
}

void DendrogramLayout::clamp(DendrogramViewport& view) const {
  // The zoom is capped so that one leaf spans at most mostPixelsPerLeaf pixels, and the cap is
  // never below 1.
  const double mostZoomX = std::max(1.0, mostPixelsPerLeaf / leafSpacing);
  view.zoomX = std::clamp(view.zoomX, 1.0, mostZoomX);
  view.zoomY = std::clamp(view.zoomY, 1.0, mostZoomY);
  const Window w = windowOf(view);
  // The offsets stay within 0..(virtual size - window size), so the view never scrolls past the
  // picture.
  view.offsetX = std::clamp(view.offsetX, 0, std::max(0, pixel(virtualWidth(view.zoomX)) - w.width));
  view.offsetY = std::clamp(view.offsetY, 0, std::max(0, pixel(virtualHeight(view.zoomY)) - w.height));
}

void DendrogramLayout::zoomAt(DendrogramViewport& view, double factorX, double factorY, int x, int y) const {
  DendrogramViewport zoomed = view;
  zoomed.zoomX *= factorX;
  zoomed.zoomY *= factorY;
  // Clamping the zoom first means the ratio below uses the zoom actually reached. The second clamp
  // then fixes the offsets.
  clamp(zoomed);
  // This keeps the virtual point under (x, y) in place. For example, zooming 1→2 at x=100 with
  // offset 0 and margin 10 gives pointX 190 and offset 90, so that point is still shown at x=100.
  const double pointX = (x + view.offsetX - margin) * (zoomed.zoomX / view.zoomX) + margin;
  const double pointY = (y + view.offsetY - topMargin) * (zoomed.zoomY / view.zoomY) + topMargin;
  zoomed.offsetX = static_cast<int>(std::lround(pointX - x));
  zoomed.offsetY = static_cast<int>(std::lround(pointY - y));
  clamp(zoomed);
  view = zoomed;
}

void DendrogramLayout::pan(DendrogramViewport& view, int dx, int dy) const {
  // Subtracting the drag makes the content follow the pointer.
  view.offsetX -= dx;
  view.offsetY -= dy;
  clamp(view);
}

std::optional<double> DendrogramLayout::thresholdAt(const DendrogramViewport& view, int x, int y) const {
  const Window w = windowOf(view);
  // Only clicks inside the side band answer, and only when a side metric exists.
  if (!data_.sideMetric || x < w.treeRight || x >= w.width) return std::nullopt;
  const VectorDouble& dissimilarities = *data_.dissimilarities;
  const int pointer = y + view.offsetY;
  auto rowOf = [&](int i) { return pixel(levelY(dissimilarities[i], view.zoomY)); };
  // Curve points run by ascending y: look at the two around the pointer.
  const auto after = std::lower_bound(curveOrder_.begin(), curveOrder_.end(), pointer,
                                      [&](int i, int row) { return rowOf(i) < row; });
  // after is the first curve point whose row is not above the pointer. lower_bound works because
  // rows rise with the sort key.
  int nearest = 0;
  int distance = kSnapPixels + 1;
  // The loop tests after and the point before it; at the start both are the same point. Starting
  // the distance at kSnapPixels+1 admits only points within 3 pixels, and the strict < keeps the
  // first of two equally near points.
  for (auto it : {after, after == curveOrder_.begin() ? after : after - 1})
    if (it != curveOrder_.end() && std::abs(rowOf(*it) - pointer) < distance) {
      nearest = *it;
      distance = std::abs(rowOf(*it) - pointer);
    }
  // Index 0 means no point snapped, since curve entries start at 1.
  if (nearest) return dissimilarities[nearest];
  // This is the inverse of levelY. A pointer at topMargin gives maxDissimilarity, and one at the
  // leaf row gives 0; anything beyond is clamped.
  const double level = (1.0 - (pointer - topMargin) / (plotHeight * view.zoomY)) * maxDissimilarity;
  return std::clamp(level, 0.0, maxDissimilarity);
}

HierarchyPicture DendrogramLayout::renderView(DendrogramViewport& view) const {
  // The caller's viewport is corrected in place, so the caller keeps the clamped values.
  clamp(view);
  const Window w = windowOf(view);
  HierarchyPicture picture;
  picture.width = w.width;
  picture.height = w.height;
  picture.background = PictureColour{255, 255, 255};
  LineCoverage lines(w.width, w.height);
  // Tree lines are limited to the tree columns and curve lines to the band, so neither spills into
  // the other.
  lines.allowColumns(0, w.treeRight);
  drawTree(w, lines, picture);
  if (data_.sideMetric) {
    lines.allowColumns(w.treeRight, w.width);
    drawSideMetric(w, lines, picture);
  }
  // All covered lines go out in black at once. The threshold line is added afterwards in its own
  // colour, clipped to the tree's span and the window.
  lines.appendRuns(picture.lines, kBlack);
  if (data_.threshold) {
    const int yT = w.y(levelY(data_.threshold->value, view.zoomY));
    const int x1 = std::max(w.x(margin), 0);
    const int x2 = std::min(w.x(virtualWidth(view.zoomX) - margin), w.width - 1);
    picture.lines.push_back({x1, yT, x2, yT, kThresholdColour});
  }
  return picture;
}

void DendrogramLayout::drawTree(const Window& w, LineCoverage& lines, HierarchyPicture& picture) const {
  const DendrogramSpans& spans = *spans_;
  const VectorDouble& dissimilarities = *data_.dissimilarities;
  const double zoomY = w.view.zoomY;
  const double leafRow = plotHeight * zoomY + topMargin;
  auto xOf = [&](int k) { return spans.centre[k] * w.spacing + margin; };
  // Leaves sit on the leaf row, and merge k sits at the level of dissimilarity k-leaves.
  auto yOf = [&](int k) { return k <= leaves_ ? leafRow : levelY(dissimilarities[k - leaves_], zoomY); };
  auto column = [&](int position) { return w.x(position * w.spacing + margin); };
  // A subtree out of sight or narrower than a pixel is drawn as one line in
  // its column; nothing below it is drawn on its own.
  auto whole = [&](int k) {
    const int left = column(spans.first[k]);
    const int right = column(spans.last[k]);
    // A subtree is drawn whole when its first and last leaves share a column, or when it lies
    // entirely left of 0 or right of treeRight.
    return left == right || right < 0 || left >= w.treeRight;
  };
  // A value of 0 marks a column without a leaf. A later leaf in the same column replaces the
  // earlier one.
  std::vector<int> columnLeaf(std::max(w.treeRight, 0), 0);  // the leaf whose dot stands in each column
  std::vector<int> columns;                                  // columns in the order they were first drawn
  auto leafAt = [&](int column, int leaf) {
    if (column < 0 || column >= w.treeRight) return;
    if (!columnLeaf[column]) columns.push_back(column);
    columnLeaf[column] = leaf;
  };
  // The root carries the highest node number.
  const int root = data_.tree->nodeCount();
  // Pushing right before left pops the left child first, so columns are met from left to right.
  std::vector<int> stack{root};
  while (!stack.empty()) {
    const int k = stack.back();
    stack.pop_back();
    if (k <= leaves_) {
      leafAt(w.x(xOf(k)), k);
    } else if (whole(k)) {
      const int c = column(spans.first[k]);
      if (c >= 0 && c < w.treeRight) {
        // A collapsed subtree becomes one vertical line from its highest merge to the leaf row,
        // and its last leaf stands for it at the bottom.
        lines.add(c, w.y(levelY(spans.top[k], zoomY)), c, w.y(leafRow));
        leafAt(c, spans.lastLeaf[k]);
      }
    } else {
      const HierarchyTree::Children& children = data_.tree->node(k);
      const int xa = w.x(xOf(children.left));
      const int xb = w.x(xOf(children.right));
      const int y = w.y(yOf(k));
      // Two legs down to the children and a crossbar at this merge's level.
      lines.add(xa, y, xa, w.y(yOf(children.left)));
      lines.add(xb, w.y(yOf(children.right)), xb, y);
      lines.add(xa, y, xb, y);
      stack.push_back(children.right);
      stack.push_back(children.left);
    }
  }
  // The stem rises from the root's level to the top margin.
  lines.add(w.x(xOf(root)), w.y(topMargin), w.x(xOf(root)), w.y(yOf(root)));  // the root's stem
  drawLeaves(w, columnLeaf, columns, picture);
}

void DendrogramLayout::drawLeaves(const Window& w, const std::vector<int>& columnLeaf, const std::vector<int>& columns,
                                  HierarchyPicture& picture) const {
  const int leafRow = w.y(plotHeight * w.view.zoomY + topMargin);
  std::vector<bool> slotTaken;  // labels: one per label height + 1 columns
  for (int column : columns) {
    const int k = columnLeaf[column];
    const PictureColour colour = data_.labelColours ? unpackColour((*data_.labelColours)[k]) : kBlack;
    if (labelsDrawn_) {
      // Each label needs maxLabelHeight+1 columns. With a height of 12, columns 0..12 form slot 0,
      // and only the first leaf met in a slot gets a label.
      const size_t slot = column / (maxLabelHeight + 1);
      if (slot >= slotTaken.size()) slotTaken.resize(slot + 1, false);
      if (slotTaken[slot]) continue;
      slotTaken[slot] = true;
      const std::wstring text = data_.labels ? (*data_.labels)[k] : std::to_wstring(k);
      // The text is rotated -90, shifted half a label height to centre it on the column, and set 5
      // pixels below the leaf row.
      picture.texts.push_back({text, maxLabelHeight / 2 + column, leafRow + 5, -90, colour});
    } else {
      // A 6-pixel dot centred on the leaf's column and row.
      picture.dots.push_back({column - 3, leafRow - 3, 6, colour});
    }
  }
}

void DendrogramLayout::drawSideMetric(const Window& w, LineCoverage& lines, HierarchyPicture& picture) const {
  const VectorDouble& dissimilarities = *data_.dissimilarities;
  const VectorDouble& metric = *data_.sideMetric;
  // With one leaf there are no merges, so no curve is drawn.
  if (curveOrder_.empty()) return;
  // Measured from the window's right edge: a metric of 0 sits margin+1 pixels in, and each unit
  // moves 100 pixels left.
  auto x = [&](int i) { return w.width - static_cast<int>(margin) - static_cast<int>(100 * metric[i]) - 1; };
  auto y = [&](int i) { return w.y(levelY(dissimilarities[i], w.view.zoomY)); };
  // The step plot joins the points by ascending y: down from each point to
  // the next one's row, then across to it. The points of one row make one
  // run, from where the curve enters the row to its farthest point.
  int highest = curveOrder_.front();
  int lastX = x(highest);  // the last point of the previous row
  int lastY = y(highest);
  int rowLeft = lastX;
  int rowRight = lastX;
  for (size_t j = 1; j < curveOrder_.size(); ++j) {
    const int q = curveOrder_[j];
    const int qx = x(q);
    const int qy = y(q);
    // The first point with the largest metric gets the mark.
    if (metric[q] > metric[highest]) highest = q;
    // On a new row, the previous row's run is flushed, then a vertical drop goes from its last
    // point to the new row.
    if (qy != lastY) {
      lines.add(rowLeft, lastY, rowRight, lastY);
      lines.add(lastX, lastY, lastX, qy);
      rowLeft = rowRight = lastX;
      lastY = qy;
    }
    lastX = qx;
    rowLeft = std::min(rowLeft, qx);
    rowRight = std::max(rowRight, qx);
  }
  lines.add(rowLeft, lastY, rowRight, lastY);
  // The last row is flushed and the curve drops to the leaf row.
  lines.add(lastX, lastY, lastX, w.y(plotHeight * w.view.zoomY + topMargin));
  const int half = markSize / 2;
  // The mark is centred on the peak point.
  picture.dots.push_back({x(highest) - half, y(highest) - half, markSize, kMarkColour});
}
