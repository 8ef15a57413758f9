/*
 * Lays out the subtree in one depth-first walk, advancing a running x in layout units and closing
 * each inner box when its walk ends. It then scales x to the unit width and adds a legend row.
 */
#include "handlers/hierarchy/engine/boxRepresentation.h"

#include "handlers/hierarchy/engine/NodeTexts.h"
#include "model/TreeNode.h"
#include "plan/TextMeasure.h"

void boxRepresentation::buildLayout(TreeNode* start) {
  boxes.clear();
  const float rootHeight = start->height;
  float c = 0.0f;  // layout units used so far
  // d is the walk depth; nodes deeper than displayDepth add neither boxes nor width.
  int d = 0;
  std::vector<float> starts;  // x where each open box begins
  if (!start->children.empty()) {
    TreeNode::walk(start, [&](const TreeWalkEvent& event) {
      const int shade = shadeAt(static_cast<int>(starts.size()));
      if (event.kind == TreeWalkEvent::DESCEND) {
        if (d <= displayDepth) {
          c += spacing;
          starts.push_back(c);
        }
        ++d;
      } else if (event.kind == TreeWalkEvent::CHILD_DONE) {
        TreeNode* child = event.child;
        if (d <= displayDepth) {
          if (child->isLeaf) {
            // Boxes are inserted at the front, so a parent, which is closed after its children,
            // comes before them and is drawn beneath them.
            boxes.insert(boxes.begin(), LayoutBox{c, top + span, 1.0f, 1.0f - top - span, child, shade});
            c += 1.0f;
          } else {
            // A node at displayDepth is collapsed and takes one unit of width, as a leaf does.
            if (d == displayDepth) c += 1.0f;  // room for the collapsed content
            c += spacing;
            const float q = starts.back();
            // A child of height 3 under a root of height 12 gives r = 0.75; with top 0.1 and span
            // 0.8, its box runs from 0.7 down to 0.9, the top of the leaf row.
            const float r = 1.0f - heightRatio(child->height, rootHeight);
            boxes.insert(boxes.begin(), LayoutBox{q, top + span * r, c - q, span - span * r, child, shade});
          }
        }
        --d;
        if (d <= displayDepth && !starts.empty()) starts.pop_back();
      }
    });
  }
  // The trailing gap is added; c is now the total width by which every x and width is divided.
  c += spacing;
  boxes.insert(boxes.begin(), LayoutBox{0.0f, top, c, span, start, 255});
  for (LayoutBox& box : boxes) {
    box.x /= c;
    box.width /= c;
  }
  const int n = static_cast<int>(start->children.size());
  // The legend boxes come last, so they are drawn on top; when there are no children, the loop
  // adds none.
  for (int i = 0; i < n; ++i)
    boxes.push_back(LayoutBox{static_cast<float>(i) / n + 0.02f, 0.015f, 1.0f / n - 0.04f, 0.085f,
                              start->children[i], 238});
  layoutRoot = start;
}

void boxRepresentation::addTexts(HierarchyPicture& picture, const LayoutBox& box, const TextMeasure& measure,
                                 const VectorString* labels) const {
  const float w = static_cast<float>(picture.width);
  const float h = static_cast<float>(picture.height);
  const PictureColour black;
  if (box.node->isLeaf) {
    if (!labels) return;
    const std::wstring text = leafLabel(*labels, *box.node);
    const TextExtent extent = measure.extent(text);
    // Leaf labels are turned 90 degrees, so the extent's width runs upward and its height runs
    // across; the anchor is offset by both to centre the text in the leaf row.
    picture.texts.push_back({text, static_cast<int>((box.x + box.width / 2) * w - extent.height / 2.0f),
                             static_cast<int>((box.y + 1) / 2 * h + extent.width / 2.0f), 90, black});
  } else if (box.node->height != -1.0f) {
    const std::wstring text = heightText(*box.node);
    const TextExtent extent = measure.extent(text);
    picture.texts.push_back(
        {text, static_cast<int>((box.x + box.width / 2) * w - extent.width / 2.0f), static_cast<int>(box.y * h), 0,
         black});
  }
}

PictureLine boxRepresentation::thresholdLine(float t, int width, int height) const {
  // The line is placed at the level where a box of that height would start.
  const int y = static_cast<int>((top + span * (1.0f - t)) * height);
  return PictureLine{0, y, width, y, PictureColour{255, 0, 0}};
}
