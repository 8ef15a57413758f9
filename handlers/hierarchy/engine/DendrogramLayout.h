#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "framework/DendrogramData.h"
#include "handlers/hierarchy/engine/DendrogramViewport.h"
#include "handlers/hierarchy/engine/HierarchyPicture.h"

class DendrogramSpans;
class LineCoverage;
class TextMeasure;

// The drawing of a merge tree with its dissimilarities as a classic
// dendrogram: leaves along the bottom, each merge a bar at its dissimilarity
// scaled against maxDissimilarity, an optional side curve in a band on the
// right with its maximum marked, and a threshold line on the same scale as
// the bars.
//
// The whole tree fits the visible width: leaves are spaced at least 5 pixels
// apart (label height + 1 while labels are drawn) as long as the tree still
// fits, and closer (down to a fraction of a pixel) when it would not. A
// viewport zooms into any part; only the shown window is drawn, and the tree
// lines are merged per pixel row and column, so a drawing holds at most a few
// lines per row and column however many leaves the tree has.
class DendrogramLayout {
 public:
  // data.tree and data.dissimilarities are set. Checks the data, takes the
  // scale and the spans of the subtrees; throws ZarnException when a vector
  // is shorter than the hierarchy needs, the tree has no leaves or its nodes
  // are out of bounds.
  explicit DendrogramLayout(const DendrogramData& data);
  ~DendrogramLayout();

  // The largest text extent of the leaf texts (labels, or leaf numbers).
  void measureLabels(const TextMeasure& measure);
  // Lays the tree out for a visible area of the given size; labels are drawn
  // (instead of dots) while the widget is detached.
  void setArea(int visibleWidth, int visibleHeight, bool labelsDrawn);
  // The whole picture, unzoomed, for a visible area (setArea, then renderView
  // of the unzoomed viewport).
  HierarchyPicture renderPicture(int visibleWidth, int visibleHeight, bool labelsDrawn);
  // The window of the zoomed picture the viewport shows (after clamping it):
  // at most the visible size, or the unzoomed picture's size where that is larger.
  HierarchyPicture renderView(DendrogramViewport& view) const;

  // Keeps the zoom within 1 and its limits and the window within the picture.
  void clamp(DendrogramViewport& view) const;
  // Zooms by the factors about the window point (x, y), which keeps showing
  // the same part of the tree.
  void zoomAt(DendrogramViewport& view, double factorX, double factorY, int x, int y) const;
  // Moves the picture by (dx, dy) pixels under the window (a drag).
  void pan(DendrogramViewport& view, int dx, int dy) const;
  // The threshold at a window point inside the side band: the dissimilarity
  // of a curve point within 3 pixels of y (the nearest), else of y itself,
  // kept within 0..maxDissimilarity. None outside the band or without a curve.
  std::optional<double> thresholdAt(const DendrogramViewport& view, int x, int y) const;

  static constexpr double margin = 10.0;    // left and right
  static constexpr double topMargin = 4.0;  // top and bottom
  static constexpr double mostPixelsPerLeaf = 200.0;  // the deepest horizontal zoom
  static constexpr double mostZoomY = 1000.0;
  static constexpr int markSize = 7;  // the mark of the curve's maximum
  double maxDissimilarity = 1.0;
  int maxLabelWidth = 0;
  int maxLabelHeight = 0;
  // Unzoomed, as laid out by the last setArea.
  double leafSpacing = 0.0;
  double plotHeight = 0.0;
  double sideBand = 0.0;

 private:
  struct Window;
  Window windowOf(const DendrogramViewport& view) const;
  void drawTree(const Window& w, LineCoverage& lines, HierarchyPicture& picture) const;
  void drawLeaves(const Window& w, const std::vector<int>& columnLeaf, const std::vector<int>& columns,
                  HierarchyPicture& picture) const;
  void drawSideMetric(const Window& w, LineCoverage& lines, HierarchyPicture& picture) const;
  // The zoomed picture's size.
  double virtualWidth(double zoomX) const;
  double virtualHeight(double zoomY) const;
  // The y of a dissimilarity on the bars' scale (zoomed, before the offset).
  double levelY(double dissimilarity, double zoomY) const;

  DendrogramData data_;
  int leaves_;
  std::unique_ptr<DendrogramSpans> spans_;
  std::vector<int> curveOrder_;  // merges by ascending y of the side curve
  bool labelsDrawn_ = false;
  int visibleWidth_ = 0;
  int visibleHeight_ = 0;
};

// A packed label colour: red in bits 0-7, green 8-15, blue 16-23.
PictureColour unpackColour(int packed);
