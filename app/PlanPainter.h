#pragma once
#include <wx/dc.h>

#include <functional>
#include <set>

#include "plan/HandlerRunState.h"
#include "plan/PlannerGeometry.h"

class Stream;
class ZarnExecutionManager;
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
  wxPoint bandFrom, bandTo;  // the stream being drawn, in window coordinates
};

// Paints a plan in the colour scheme: the workspace, each handler's box with
// its sockets and its run state (a border and a badge), and the streams.
// Returns the bounding box of the boxes in plan coordinates.
BoundingBox paintPlan(wxDC& dc, const ZarnExecutionManager& plan, wxPoint offset,
                      const PlannerMarks& marks,
                      const std::function<HandlerRunState(const ZarnHandler&)>& stateOf);

// The window position of a socket's centre (inputs 0..nIn-1, then outputs).
wxPoint socketCentre(const ZarnHandler& handler, int socket, wxPoint offset);
