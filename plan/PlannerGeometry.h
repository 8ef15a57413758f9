#pragma once
#include <map>
#include <utility>
#include <vector>

#include "plan/TextMeasure.h"

class Stream;
class ZarnHandler;

// A point in window coordinates.
struct PlannerPoint {
  int x = 0;
  int y = 0;
};

// Computes the box geometry of the handler into its layout cache unless the
// cache is valid: with tw, th the extent of the description and n the larger
// pin count, the box is (tw + 40) x (th + 12n + 10); input socket i is centred
// at (10, th + 12i + 12), output socket j at (tw + 30, th + 12j + 12), with
// their labels beside them (outputs right-aligned at tw + 22).
void layoutBox(ZarnHandler& handler, const TextMeasure& measure);

// The topmost handler (the last drawn: the highest id) whose laid-out box,
// drawn at its position plus the offset, contains the window point; null for none.
ZarnHandler* boxAt(const std::map<int, ZarnHandler*>& handlers, int x, int y, int offsetX,
                   int offsetY);

// Where the laid-out box of `placed` goes in the visible part of the plan
// (plan coordinates left, top, width, height): the first place, scanning rows
// from the top-left in steps of 20 pixels, where it keeps 20 pixels from
// every other laid-out box; the top-left corner when no place is free.
PlannerPoint freeSpot(const std::map<int, ZarnHandler*>& handlers, const ZarnHandler& placed, int left, int top,
                      int width, int height);

// The window position of a laid-out handler's socket centre (inputs
// 0..nIn-1, then outputs).
PlannerPoint socketCentre(const ZarnHandler& handler, int socket, int offsetX, int offsetY);

// The first input socket, then output socket, of the laid-out handler whose
// centre lies within 5 pixels of the window point; -1 for none.
int socketAt(const ZarnHandler& handler, int x, int y, int offsetX, int offsetY);

// The curve a stream is drawn as, from an output socket's centre to an input
// socket's centre, as a polyline: it leaves the output to the right and
// enters the input from the left (a cubic Bezier curve whose handles reach
// half the horizontal or vertical distance, whichever is longer, at least 40
// pixels). Symmetric: its middle is the middle of the two centres.
std::vector<PlannerPoint> streamCurve(PlannerPoint from, PlannerPoint to);

// The window socket centres of a stream between laid-out handlers: its
// source's output, its sink's input.
std::pair<PlannerPoint, PlannerPoint> streamEnds(const Stream& stream, int offsetX, int offsetY);

// The first stream in ascending id, between laid-out handlers, whose curve
// passes within kStreamHitDistance pixels of the window point; null for none.
Stream* streamAt(const std::map<int, Stream*>& streams, int x, int y, int offsetX, int offsetY);
inline constexpr float kStreamHitDistance = 2.5f;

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

// What the user asks of one scroll bar.
enum class ScrollRequest { TOP, BOTTOM, LINE_UP, LINE_DOWN, PAGE_UP, PAGE_DOWN, THUMB_TRACK };

// The offset on one axis after the request, for boxes spanning
// [minCoord, maxCoord] and the client size: the top shows the first box at the
// window's start, the bottom the last box's end at the window's end; a line
// moves 1 pixel, a page 10; the thumb at `position` undoes scrollBarSetting
// (no change while the boxes span nothing).
int scrolledOffset(ScrollRequest request, int position, int minCoord, int maxCoord, int offset, int clientSize);
