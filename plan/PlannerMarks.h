#pragma once
#include <set>

#include "plan/PlannerGeometry.h"

class Stream;
class ZarnHandler;

// What the editor marks in a plan's picture: the selection, the hovered
// socket and, while a stream is drawn, its target socket and rubber band.
struct PlannerMarks {
  std::set<const ZarnHandler*> selectedHandlers;
  std::set<const Stream*> selectedStreams;
  const ZarnHandler* hoveredHandler = nullptr;
  int hoveredSocket = -1;
  const ZarnHandler* targetHandler = nullptr;
  int targetSocket = -1;
  bool drawingStream = false;
  PlannerPoint bandFrom, bandTo;  // the stream being drawn, in window coordinates
  bool selectingArea = false;     // a Shift drag on the workspace selects the boxes it covers
  PlannerPoint areaFrom, areaTo;  // its corners, in window coordinates
};
