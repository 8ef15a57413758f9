#pragma once
#include <vector>

#include "handlers/hierarchy/engine/HierarchyPicture.h"
#include "handlers/hierarchy/engine/LayoutBox.h"

class SimpleDouble;
class TextMeasure;
class TreeNode;
class VectorString;

// Turns a TreeNode tree into nested boxes in normalised picture coordinates
// and draws them as picture data. A box's shade falls from 255 at the layout
// root to 51 at displayDepth.
class baseRepresentation {
 public:
  // displayDepth must be at least 1 (ZarnException otherwise).
  baseRepresentation(int displayDepth, float left, float top, float span);
  virtual ~baseRepresentation() = default;

  // The boxes, texts and threshold line on a width x height picture; labels
  // (indexed by leaf id + 1, covering every leaf), threshold and selectedNode
  // may be null. centred is unused (always false).
  HierarchyPicture drawLayout(int width, int height, const TextMeasure& measure, const VectorString* labels,
                              const SimpleDouble* threshold, const TreeNode* selectedNode, bool centred) const;
  // The node of the last box holding the normalised point, or null.
  TreeNode* hitTest(float x, float y) const;
  // Computes the boxes of the subtree below start (not null).
  virtual void buildLayout(TreeNode* start) = 0;

  static constexpr const char* kFontName = "Arial";
  static constexpr PictureColour kBackground{0, 0, 0};

  const int displayDepth;
  const int fontSize = 10;  // points; also the text height when texts are placed
  const float left;
  const float top;
  const float span;
  std::vector<LayoutBox> boxes;
  TreeNode* layoutRoot = nullptr;

 protected:
  // The shade of a box depth levels below the layout root.
  int shadeAt(int depth) const { return 255 - depth * 204 / displayDepth; }
  // height as a fraction of the layout root's height (0 when that is not positive).
  float heightRatio(float height, float rootHeight) const;

 private:
  // The texts of one box at its pixel rectangle.
  virtual void addTexts(HierarchyPicture& picture, const LayoutBox& box, const TextMeasure& measure,
                        const VectorString* labels) const = 0;
  // The threshold line at fraction t of the root's height.
  virtual PictureLine thresholdLine(float t, int width, int height) const = 0;
};
