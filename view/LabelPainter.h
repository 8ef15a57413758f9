#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Draws the texts of node labels for a view's label atlas. The view layer
// has no fonts: the window layer implements this.
class LabelPainter {
 public:
  virtual ~LabelPainter() = default;
  // The height of a label's row in pixels: the height of "Xy" plus 1.
  virtual int lineHeight() = 0;
  // Draws text (narrow, as the network holds it) at (0, 0) into a bitmap of
  // width × lineHeight() pixels, green on black, and returns it as R, G, B
  // bytes, rows top first; width receives the text's width in pixels (at
  // most the bitmap's).
  virtual std::vector<uint8_t> paint(const std::string& text, int bitmapWidth, int& width) = 0;
};
