#pragma once
#include <map>

#include "plan/TextMeasure.h"

class ZarnHandler;

// Computes the box geometry of the handler into its layout cache unless the
// cache is valid: with tw, th the extent of the description and n the larger
// pin count, the box is (tw + 40) x (th + 12n + 10); input socket i is centred
// at (10, th + 12i + 12), output socket j at (tw + 30, th + 12j + 12), with
// their labels beside them (outputs right-aligned at tw + 22).
void layoutBox(ZarnHandler& handler, const TextMeasure& measure);

// The first handler in ascending id whose laid-out box, drawn at its position
// plus the offset, contains the window point; null for none.
ZarnHandler* boxAt(const std::map<int, ZarnHandler*>& handlers, int x, int y, int offsetX,
                   int offsetY);

// Plan coordinates covered by the boxes drawn.
struct BoundingBox {
  int minX, minY, maxX, maxY;
  BoundingBox();
  void grow(int left, int top, int right, int bottom);
  bool empty() const { return minX >= maxX || minY >= maxY; }
};

// What one scroll bar shows.
struct ScrollBarSetting {
  int position = 0;
  int thumb = 0;
  int range = 0;
};

// The scroll bar of one axis for boxes spanning [minCoord, maxCoord] in plan
// coordinates, the planner's offset on that axis and the client size.
ScrollBarSetting scrollBarSetting(int minCoord, int maxCoord, int offset, int clientSize);
