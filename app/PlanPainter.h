#pragma once
#include <wx/bitmap.h>
#include <wx/dc.h>

#include <functional>
#include <map>
#include <string>

#include "plan/HandlerRunState.h"
#include "plan/PlannerGeometry.h"
#include "plan/PlannerMarks.h"

class Stream;
class ZarnExecutionManager;
class ZarnHandler;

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

