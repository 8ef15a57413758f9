#pragma once
#include "handlers/hierarchy/engine/baseRepresentation.h"

// A vertical subdivision: children share their parent's height equally,
// heights run along x with inner boxes right-aligned at x = 0.9; a legend
// column of the start's children on the left.
class splitBoxRepresentation : public baseRepresentation {
 public:
  explicit splitBoxRepresentation(int displayDepth) : baseRepresentation(displayDepth, 0.1f, 0.0f, 0.8f) {}

  void buildLayout(TreeNode* start) override;

 private:
  // The boxes below the box at boxIndex, levels depth.. down to displayDepth,
  // each box followed by those below it (no recursion).
  void subdivide(size_t boxIndex, int depth, float rootHeight);
  void addTexts(HierarchyPicture& picture, const LayoutBox& box, const TextMeasure& measure,
                const VectorString* labels) const override;
  PictureLine thresholdLine(float t, int width, int height) const override;
};
