#include "handlers/hierarchy/engine/DendrogramLayout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/Exceptions.h"
#include "model/HierarchyTree.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"
#include "model/TypedVectors.h"
#include "plan/TextMeasure.h"

namespace {
const PictureColour kBlack{0, 0, 0};

void requireEntries(const npVectorBase* vector, int needed, const char* what) {
  if (vector && vector->size() < needed)
    throw ZarnException(
        fromUtf8(formatText("The %s vector has %d entries; the dendrogram needs %d.", what, vector->size(), needed)));
}

int pixel(double value) { return static_cast<int>(value); }
}  // namespace

PictureColour unpackColour(int packed) {
  return PictureColour{packed & 0xff, (packed >> 8) & 0xff, (packed >> 16) & 0xff};
}

DendrogramLayout::DendrogramLayout(const DendrogramData& data) : data_(data) {
  leaves_ = data.tree->leafCount();
  if (leaves_ < 1) throw ZarnException(L"The hierarchy tree has no leaves.");
  requireEntries(data.dissimilarities, leaves_ - 1, "dissimilarity");
  requireEntries(data.reorder, leaves_, "reorder permutation");
  requireEntries(data.labels, leaves_, "label");
  requireEntries(data.labelColours, leaves_, "label colour");
  requireEntries(data.sideMetric, data.dissimilarities->size(), "side metric");
  if (data.reorder)
    for (int k = 1; k <= leaves_; ++k)
      if ((*data.reorder)[k] < 1 || (*data.reorder)[k] > leaves_)
        throw ZarnException(fromUtf8(formatText("The reorder permutation places leaf %d at %d, outside 1..%d.", k,
                                                (*data.reorder)[k], leaves_)));
  for (int i = 1; i <= data.dissimilarities->size(); ++i)
    maxDissimilarity = std::max(maxDissimilarity, (*data.dissimilarities)[i]);
}

void DendrogramLayout::measureLabels(const TextMeasure& measure) {
  maxLabelWidth = maxLabelHeight = 0;
  for (int k = 1; k <= leaves_; ++k) {
    const TextExtent extent = measure.extent(data_.labels ? (*data_.labels)[k] : std::to_wstring(k));
    maxLabelWidth = std::max(maxLabelWidth, extent.width);
    maxLabelHeight = std::max(maxLabelHeight, extent.height);
  }
}

double DendrogramLayout::levelY(double dissimilarity) const {
  return (1.0 - dissimilarity / maxDissimilarity) * plotHeight + topMargin;
}

HierarchyPicture DendrogramLayout::renderPicture(int visibleWidth, int visibleHeight, bool labelsDrawn) {
  sideBand = data_.sideMetric ? margin + 100.0 : 0.0;
  // A single leaf has no spacing to share out: it takes the least one.
  const double minimumSpacing = labelsDrawn ? maxLabelHeight + 1.0 : 5.0;
  leafSpacing = leaves_ > 1 ? (visibleWidth - 2 * margin - sideBand) / (leaves_ - 1) : minimumSpacing;
  leafSpacing = std::max(leafSpacing, minimumSpacing);
  const double available = labelsDrawn ? visibleHeight - maxLabelWidth : visibleHeight;
  plotHeight = std::max(available - 2 * topMargin, 100.0);

  HierarchyPicture picture;
  picture.width = pixel(sideBand + (leaves_ - 1) * leafSpacing + 2 * margin);
  picture.height = pixel(plotHeight + 2 * topMargin + (labelsDrawn ? maxLabelWidth : 0));
  picture.background = PictureColour{255, 255, 255};

  const double xr = drawSubtree(data_.tree->nodeCount(), picture, labelsDrawn);
  picture.lines.push_back({pixel(xr), pixel(topMargin), pixel(xr), pixel(lastY_), kBlack});
  if (data_.sideMetric) drawSideMetric(picture);
  if (data_.threshold) {
    const double yT = levelY(data_.threshold->value);
    picture.lines.push_back(
        {pixel(margin), pixel(yT), pixel(picture.width - margin), pixel(yT), PictureColour{0, 0, 255}});
    lastY_ = yT;
  }
  return picture;
}

double DendrogramLayout::drawSubtree(int k, HierarchyPicture& picture, bool labelsDrawn) {
  struct Frame {
    int node;
    int phase;  // 0: left child next, 1: right child next, 2: both done
    double xa;
    double y;
  };
  std::vector<Frame> stack{{k, 0, 0.0, 0.0}};
  double result = 0.0;  // the x of the subtree finished last
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.node < 1) throw ZarnException(L"HierarchyTree: out of bounds exception.");
    if (frame.node <= leaves_) {
      lastY_ = plotHeight + topMargin;
      result = leafX(frame.node);
      drawLeaf(frame.node, result, picture, labelsDrawn);
      stack.pop_back();
      continue;
    }
    const HierarchyTree::Children& children = data_.tree->node(frame.node);
    if (frame.phase == 0) {
      frame.phase = 1;
      stack.push_back({children.left, 0, 0.0, 0.0});
    } else if (frame.phase == 1) {
      frame.phase = 2;
      frame.xa = result;
      frame.y = levelY((*data_.dissimilarities)[frame.node - leaves_]);
      picture.lines.push_back({pixel(frame.xa), pixel(frame.y), pixel(frame.xa), pixel(lastY_), kBlack});
      stack.push_back({children.right, 0, 0.0, 0.0});
    } else {
      const double xb = result;
      picture.lines.push_back({pixel(xb), pixel(lastY_), pixel(xb), pixel(frame.y), kBlack});
      lastY_ = frame.y;
      picture.lines.push_back({pixel(frame.xa), pixel(frame.y), pixel(xb), pixel(frame.y), kBlack});
      result = (frame.xa + xb) / 2;
      stack.pop_back();
    }
    if (stack.size() > static_cast<size_t>(data_.tree->nodeCount()))
      throw ZarnException(L"HierarchyTree: out of bounds exception.");
  }
  return result;
}

double DendrogramLayout::leafX(int k) const {
  const int position = data_.reorder ? (*data_.reorder)[k] - 1 : k - 1;
  return position * leafSpacing + margin;
}

void DendrogramLayout::drawLeaf(int k, double x, HierarchyPicture& picture, bool labelsDrawn) {
  const PictureColour colour = data_.labelColours ? unpackColour((*data_.labelColours)[k]) : kBlack;
  if (labelsDrawn) {
    const std::wstring text = data_.labels ? (*data_.labels)[k] : std::to_wstring(k);
    picture.texts.push_back({text, maxLabelHeight / 2 + pixel(x), pixel(lastY_ + 5), -90, colour});
  } else {
    picture.dots.push_back({pixel(x - 3), pixel(lastY_ - 3), 6, colour});
  }
}

void DendrogramLayout::drawSideMetric(HierarchyPicture& picture) const {
  struct Point {
    double y;
    int i;
  };
  std::vector<Point> points;
  for (int i = 1; i <= data_.dissimilarities->size(); ++i) points.push_back({levelY((*data_.dissimilarities)[i]), i});
  std::stable_sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.y < b.y; });
  auto x = [&](int i) { return pixel(picture.width - margin - pixel(100 * (*data_.sideMetric)[i]) - 1); };
  for (size_t j = 0; j + 1 < points.size(); ++j) {
    const Point& p = points[j];
    const Point& q = points[j + 1];
    picture.lines.push_back({x(p.i), pixel(p.y), x(p.i), pixel(q.y), kBlack});
    picture.lines.push_back({x(p.i), pixel(q.y), x(q.i), pixel(q.y), kBlack});
  }
  if (!points.empty()) {
    const Point& z = points.back();
    picture.lines.push_back({x(z.i), pixel(z.y), x(z.i), pixel(plotHeight + topMargin), kBlack});
  }
}
