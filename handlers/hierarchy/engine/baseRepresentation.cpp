/*
 * Draws the boxes built by a subclass's buildLayout as pixel rectangles, texts and a threshold
 * line, and maps a normalised point back to a node.
 */
#include "handlers/hierarchy/engine/baseRepresentation.h"

#include "model/Exceptions.h"
#include "model/SimpleValues.h"
#include "model/TreeNode.h"

baseRepresentation::baseRepresentation(int displayDepth, float left, float top, float span)
    : displayDepth(displayDepth), left(left), top(top), span(span) {
  // shadeAt divides by displayDepth, so displayDepth must be positive.
  if (displayDepth < 1) throw ZarnException(L"The display depth must be at least 1.");
}

float baseRepresentation::heightRatio(float height, float rootHeight) const {
  return rootHeight > 0.0f ? height / rootHeight : 0.0f;
}

HierarchyPicture baseRepresentation::drawLayout(int width, int height, const TextMeasure& measure,
                                                const VectorString* labels, const SimpleDouble* threshold,
                                                const TreeNode* selectedNode, bool /*centred*/) const {
  HierarchyPicture picture;
  picture.width = width;
  picture.height = height;
  picture.background = kBackground;
  for (const LayoutBox& box : boxes) {
    // Normalised coordinates are scaled by the picture size and truncated to whole pixels.
    const PictureRect rect{static_cast<int>(box.x * width), static_cast<int>(box.y * height),
                           static_cast<int>(box.width * width), static_cast<int>(box.height * height),
                           PictureColour{box.shade, box.shade, box.shade}};
    picture.rects.push_back(rect);
    if (box.node == selectedNode && selectedNode) {
      // The selected box is drawn a second time, in a highlight colour, right after itself, so the
      // highlight covers the grey copy.
      picture.rects.push_back(rect);
      picture.rects.back().colour = PictureColour{255, box.shade, 255 - box.shade};
    }
  }
  for (const LayoutBox& box : boxes) addTexts(picture, box, measure, labels);
  // The line sits at the threshold's share of the root height: a threshold of 2 under a root of
  // height 8 gives t = 0.25. A threshold above the root height draws no line.
  if (threshold && layoutRoot && !layoutRoot->isLeaf && layoutRoot->height > 0.0f) {
    const float t = static_cast<float>(threshold->value) / layoutRoot->height;
    if (t <= 1.0f) picture.lines.push_back(thresholdLine(t, width, height));
  }
  return picture;
}

TreeNode* baseRepresentation::hitTest(float x, float y) const {
  // Searched from the end, because later boxes are drawn over earlier ones.
  for (auto box = boxes.rbegin(); box != boxes.rend(); ++box)
    if (box->contains(x, y)) return box->node;
  return nullptr;
}
