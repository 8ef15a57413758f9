#pragma once
#include "handlers/hierarchy/engine/baseRepresentation.h"

// Nested boxes along x: leaves side by side in a row at the bottom, each
// inner node a box spanning its leaves from the level of its height down to
// the leaf row; a legend row of the start's children on top.
class boxRepresentation : public baseRepresentation {
 public:
  explicit boxRepresentation(int displayDepth) : baseRepresentation(displayDepth, 0.1f, 0.1f, 0.8f) {}

  void buildLayout(TreeNode* start) override;

  const float spacing = 0.1f;  // layout units between neighbours

 private:
  void addTexts(HierarchyPicture& picture, const LayoutBox& box, const TextMeasure& measure,
                const VectorString* labels) const override;
  PictureLine thresholdLine(float t, int width, int height) const override;
};
