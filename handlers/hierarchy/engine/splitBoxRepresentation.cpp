/*
 * Builds the boxes top-down: the start box fills the right column, each node's children share its
 * height equally, and inner boxes are right-aligned with a width in proportion to their height.
 */
#include "handlers/hierarchy/engine/splitBoxRepresentation.h"

#include "handlers/hierarchy/engine/NodeTexts.h"
#include "model/TextConversion.h"
#include "model/TreeNode.h"

void splitBoxRepresentation::buildLayout(TreeNode* start) {
  boxes.clear();
  const int n = static_cast<int>(start->children.size());
  for (int i = 0; i < n; ++i)
    boxes.push_back(LayoutBox{0.015f, static_cast<float>(i) / n + 0.02f, 0.09f, 1.0f / n - 0.04f,
                              start->children[i], 238});
  // The start box is appended after the legend column, so subdivide receives its index as size -
  // 1.
  boxes.push_back(LayoutBox{left, top, span, 1.0f, start, 255});
  layoutRoot = start;
  subdivide(boxes.size() - 1, 1, start->height);
}

void splitBoxRepresentation::subdivide(size_t boxIndex, int depth, float rootHeight) {
  struct Frame {
    size_t box;        // the parent's box
    int depth;         // the level of its children
    size_t next = 0;   // the child to place next
  };
  std::vector<Frame> stack{{boxIndex, depth}};
  const float right = left + span;
  while (!stack.empty()) {
    Frame& frame = stack.back();
    // The parent box is copied by value because pushing onto boxes below may move the vector.
    const LayoutBox parent = boxes[frame.box];
    const std::vector<TreeNode*>& children = parent.node->children;
    if (frame.next == children.size()) {
      stack.pop_back();
      continue;
    }
    const size_t i = frame.next++;
    // A parent with no children has already been popped above, so this division never uses a zero
    // count.
    const float f = parent.height / static_cast<float>(children.size());
    const float y = parent.y + static_cast<float>(i) * f;
    TreeNode* child = children[i];
    const int shade = shadeAt(frame.depth);
    if (child->isLeaf) {
      boxes.push_back(LayoutBox{right, y + 0.001f, 1.0f - right, f - 0.002f, child, shade});
    } else {
      // A height of 6 under a root height of 12, with span 0.8, gives g = 0.4, so the box spans x
      // from 0.5 to 0.9.
      const float g = heightRatio(child->height, rootHeight) * span;
      boxes.push_back(LayoutBox{right - g, y + 0.005f, g, f - 0.01f, child, shade});
    }
    // Pushing the new box's frame now places its descendants right after it, before its next
    // sibling.
    if (frame.depth < displayDepth) stack.push_back({boxes.size() - 1, frame.depth + 1});
  }
}

void splitBoxRepresentation::addTexts(HierarchyPicture& picture, const LayoutBox& box, const TextMeasure&,
                                      const VectorString* labels) const {
  const int x = static_cast<int>(box.x * picture.width);
  const float middle = (box.y + box.height / 2) * picture.height;
  // Two lines are placed half a font size above and below the box's vertical middle: the label or
  // height first, then the node's description.
  const int offset = fontSize / 2;
  const PictureColour black;
  if (box.node->isLeaf) {
    if (labels) picture.texts.push_back({leafLabel(*labels, *box.node), x, static_cast<int>(middle - offset), 0, black});
  } else if (box.node->height != -1.0f) {
    picture.texts.push_back({heightText(*box.node), x, static_cast<int>(middle - offset), 0, black});
  }
  picture.texts.push_back({box.node->describe(), x, static_cast<int>(middle + offset), 0, black});
}

PictureLine splitBoxRepresentation::thresholdLine(float t, int width, int height) const {
  // The line matches the left edge of an inner box whose height equals the threshold.
  const int x = static_cast<int>((left + span * (1.0f - t)) * width);
  return PictureLine{x, 0, x, height, PictureColour{255, 0, 0}};
}
