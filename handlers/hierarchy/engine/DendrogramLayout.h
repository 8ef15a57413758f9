#pragma once
#include "framework/DendrogramData.h"
#include "handlers/hierarchy/engine/HierarchyPicture.h"

class TextMeasure;

// The drawing of a merge tree with its dissimilarities as a classic
// dendrogram: leaves along the bottom, each merge a bar at its dissimilarity
// scaled against maxDissimilarity, an optional side curve in a band on the
// right and a threshold line on the same scale as the bars.
class DendrogramLayout {
 public:
  // data.tree and data.dissimilarities are set. Checks the data and takes the scale; throws ZarnException when a vector
  // is shorter than the hierarchy needs or the tree has no leaves.
  explicit DendrogramLayout(const DendrogramData& data);

  // The largest text extent of the leaf texts (labels, or leaf numbers).
  void measureLabels(const TextMeasure& measure);
  // The picture for a visible area of the given size; labels are drawn
  // (instead of dots) while the widget is detached.
  HierarchyPicture renderPicture(int visibleWidth, int visibleHeight, bool labelsDrawn);

  static constexpr double margin = 10.0;    // left and right
  static constexpr double topMargin = 4.0;  // top and bottom
  double maxDissimilarity = 1.0;
  int maxLabelWidth = 0;
  int maxLabelHeight = 0;
  double leafSpacing = 0.0;
  double plotHeight = 0.0;
  double sideBand = 0.0;

 private:
  // Draws the subtree of node k and returns its x (no recursion).
  double drawSubtree(int k, HierarchyPicture& picture, bool labelsDrawn);
  double leafX(int k) const;
  void drawLeaf(int k, double x, HierarchyPicture& picture, bool labelsDrawn);
  void drawSideMetric(HierarchyPicture& picture) const;
  // The y of a dissimilarity on the bars' scale.
  double levelY(double dissimilarity) const;

  DendrogramData data_;
  int leaves_;
  double lastY_ = 0.0;
};

// A packed label colour: red in bits 0-7, green 8-15, blue 16-23.
PictureColour unpackColour(int packed);
