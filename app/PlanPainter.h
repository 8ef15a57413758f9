#pragma once
#include <wx/bitmap.h>
#include <wx/dc.h>

#include <functional>
#include <map>
#include <set>
#include <string>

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

// Paints plans in the colour scheme: the workspace, each handler's box with
// its sockets and its run state (a border and a badge), and the streams.
// Each box's face (outline, texts, badge, sockets) is kept as an image until
// its looks change, so a repaint mostly copies images.
class PlanPainter {
 public:
  // Paints what lies inside the visible rectangle (window coordinates);
  // returns the bounding box of all boxes in plan coordinates.
  BoundingBox paint(wxDC& dc, const wxRect& visible, const ZarnExecutionManager& plan, wxPoint offset,
                    const PlannerMarks& marks, const std::function<HandlerRunState(const ZarnHandler&)>& stateOf);

 private:
  struct Face {
    std::wstring looks;  // what the image shows, as text
    wxBitmap image;
  };
  const wxBitmap& face(wxDC& dc, const ZarnHandler& handler, bool selected, HandlerRunState state,
                       const PlannerMarks& marks);

  std::map<const ZarnHandler*, Face> faces_;
};

// The window position of a socket's centre (inputs 0..nIn-1, then outputs).
wxPoint socketCentre(const ZarnHandler& handler, int socket, wxPoint offset);
