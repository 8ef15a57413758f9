/*
 * Paints an analysis plan: the streams as curves, then each handler box from a cached bitmap face,
 * then the band of a stream being drawn and the selection rectangle. face() keeps its cache per
 * handler pointer, along with a text of everything the face shows, and redraws only when that text
 * changes. paint keeps only the faces of boxes it drew this time. The result is the bounding box
 * of every box in plan coordinates.
 */
#include "app/PlanPainter.h"

#include <wx/dcmemory.h>

#include <vector>

#include "app/DcTextMeasure.h"
#include "framework/Stream.h"
#include "framework/ZarnHandler.h"
#include "io/ColourScheme.h"
#include "plan/ZarnExecutionManager.h"

namespace {

wxColour schemeColour(const wchar_t* key) {
  // Only the red, green and blue of the scheme colour are used.
  const Colour c = colour(key);
  return wxColour(c.red, c.green, c.blue);
}

// Border and badge colour of a run state; waiting keeps a plain outline.
wxColour stateColour(HandlerRunState state) {
  switch (state) {
    case HandlerRunState::WAITING: return wxColour(90, 90, 90);
    case HandlerRunState::RUNNING: return wxColour(30, 110, 230);
    case HandlerRunState::DONE: return wxColour(20, 150, 60);
    case HandlerRunState::FAILED: return wxColour(210, 30, 30);
    case HandlerRunState::OBSOLETE: return wxColour(230, 150, 20);
  }
  // Reached only by values outside the listed states.
  return *wxBLACK;
}

// The scheme key of a socket's colour.
const wchar_t* socketKey(const ZarnHandler& handler, int socket, const PlannerMarks& marks) {
  // Sockets are numbered inputs first, then outputs: with 2 inputs, socket 3 is outputs[1].
  const int inputs = handler.inputs.size();
  // Hover wins over a drawn stream's target, which wins over obsolete data.
  if (&handler == marks.hoveredHandler && socket == marks.hoveredSocket) return L"PIN_SELECTED";
  if (marks.drawingStream && &handler == marks.targetHandler && socket == marks.targetSocket)
    return L"TARGET_PIN_SELECTED";
  if (socket >= inputs && handler.outputs[socket - inputs].obsolete) return L"PIN_OBSOLETE_DATA";
  return L"PIN";
}

// Everything a box's face shows, as text: equal texts draw equal faces.
std::wstring looksOf(const ZarnHandler& handler, bool selected, HandlerRunState state, const PlannerMarks& marks) {
  // Any change to the title, selection, pinning, run state, box size, pin labels, required marks
  // or socket colours gives a different text, so the face is redrawn.
  std::wstring looks = handler.description;
  looks += L'\n';
  looks += selected ? L'S' : L'-';
  looks += handler.pinParameters ? L'P' : L'-';
  // The run state is stored as one character counted from '0'.
  looks += static_cast<wchar_t>(L'0' + static_cast<int>(state));
  looks += std::to_wstring(handler.layout.boxWidth) + L'x' + std::to_wstring(handler.layout.boxHeight);
  for (const PinList* pins : {&handler.inputs, &handler.outputs})
    for (int i = 0; i < pins->size(); ++i) looks += L'\n' + (*pins)[i].label + ((*pins)[i].required ? L"*" : L"");
  const int sockets = handler.inputs.size() + handler.outputs.size();
  for (int socket = 0; socket < sockets; ++socket) looks += L'\n' + std::wstring(socketKey(handler, socket, marks));
  return looks;
}

// The box as drawn at the origin: rounded outline in the state's colour,
// title, badge, parameter square, and the sockets with their labels.
void drawFace(wxDC& dc, const ZarnHandler& handler, bool selected, HandlerRunState state,
              const PlannerMarks& marks) {
  const HandlerLayout& layout = handler.layout;
  const wxColour border = stateColour(state);
  dc.SetBrush(wxBrush(schemeColour(selected ? L"BOX_SELECTED" : L"BOX")));
  dc.SetPen(wxPen(border, state == HandlerRunState::WAITING ? 1 : 2));
  dc.DrawRoundedRectangle(wxPoint(0, 0), wxSize(layout.boxWidth, layout.boxHeight), 7);
  dc.DrawText(wxString(handler.description), layout.titleX, layout.titleY);

  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(border));
  // The state badge and the parameter square sit at fixed offsets from the box's right edge.
  dc.DrawCircle(layout.boxWidth - 25, 11, 4);

  dc.SetPen(wxPen(wxColour(40, 40, 40)));
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(layout.boxWidth - 17, 5, 12, 12);
  if (handler.pinParameters) dc.DrawText("P", layout.boxWidth - 14, 3);
  const int inputs = handler.inputs.size();
  for (int socket = 0; socket < inputs + handler.outputs.size(); ++socket) {
    const bool input = socket < inputs;
    const HandlerPin& pin = input ? handler.inputs[socket] : handler.outputs[socket - inputs];
    const SocketLayout& at = input ? layout.inputSockets[socket] : layout.outputSockets[socket - inputs];
    dc.SetBrush(wxBrush(schemeColour(socketKey(handler, socket, marks))));
    dc.DrawCircle(at.centreX, at.centreY, 5);
    // A required pin gets a second, smaller circle inside its socket.
    if (pin.required) dc.DrawCircle(at.centreX, at.centreY, 3);
    dc.DrawText(wxString(pin.label), at.labelX, at.labelY);
  }
}

}  // namespace

const wxBitmap& PlanPainter::face(wxDC& dc, const ZarnHandler& handler, bool selected, HandlerRunState state,
                                  const PlannerMarks& marks) {
  Face& cached = faces_[&handler];
  std::wstring looks = looksOf(handler, selected, state, marks);
  // The cache is used only when the looks match and its bitmap is valid.
  if (looks == cached.looks && cached.image.IsOk()) return cached.image;
  cached.looks = std::move(looks);
  cached.image = wxBitmap(handler.layout.boxWidth, handler.layout.boxHeight);
  wxMemoryDC imageDc(cached.image);
  // The cached face uses the target's font, so its text matches the rest of the drawing.
  imageDc.SetFont(dc.GetFont());
  imageDc.SetTextForeground(*wxBLACK);
  imageDc.SetBackground(wxBrush(schemeColour(L"WORKSPACE")));
  // Clearing with the workspace colour makes the corners outside the rounded outline match the
  // background.
  imageDc.Clear();
  drawFace(imageDc, handler, selected, state, marks);
  return cached.image;
}

BoundingBox PlanPainter::paint(wxDC& dc, const wxRect& visible, const ZarnExecutionManager& plan, wxPoint offset,
                               const PlannerMarks& marks,
                               const std::function<HandlerRunState(const ZarnHandler&)>& stateOf) {
  dc.SetBackground(wxBrush(schemeColour(L"WORKSPACE")));
  dc.Clear();
  BoundingBox bounds;
  const DcTextMeasure measure(dc);
  // Every box is laid out before any stream end or face is measured, so both use current box
  // sizes.
  for (const auto& [id, handler] : plan.handlers()) layoutBox(*handler, measure);
  // Streams first: the boxes are drawn over them.
  for (const auto& [id, stream] : plan.streams()) {
    const auto [from, to] = streamEnds(*stream, offset.x, offset.y);
    std::vector<wxPoint> points;
    wxRect extent(wxPoint(from.x, from.y), wxPoint(to.x, to.y));
    for (const PlannerPoint& point : streamCurve(from, to)) {
      points.emplace_back(point.x, point.y);
      extent.Union(wxRect(points.back(), wxSize(1, 1)));
    }
    // The extent is inflated by 2 to allow for the pen width; curves outside the visible rectangle
    // are skipped.
    if (!extent.Inflate(2).Intersects(visible)) continue;
    const bool selected = marks.selectedStreams.count(stream) != 0;
    dc.SetPen(wxPen(schemeColour(selected ? L"STREAM_SELECTED" : L"STREAM"), selected ? 3 : 1));
    dc.DrawLines(int(points.size()), points.data());
  }
  std::map<const ZarnHandler*, Face> shown;
  for (const auto& [id, handler] : plan.handlers()) {
    const HandlerLayout& layout = handler->layout;
    // The bounds grow for every box, drawn or not, in plan coordinates without the offset.
    bounds.grow(handler->x, handler->y, handler->x + layout.boxWidth, handler->y + layout.boxHeight);
    const wxPoint origin(handler->x + offset.x, handler->y + offset.y);
    if (!wxRect(origin, wxSize(layout.boxWidth, layout.boxHeight)).Intersects(visible)) continue;
    dc.DrawBitmap(face(dc, *handler, marks.selectedHandlers.count(handler) != 0, stateOf(*handler), marks),
                  origin);
    // Moving the face into shown empties its old entry, which is dropped when faces_ is replaced
    // below.
    shown[handler] = std::move(faces_[handler]);
  }
  faces_ = std::move(shown);  // forget the faces of boxes out of sight or gone
  if (marks.drawingStream) {
    dc.SetPen(wxPen(schemeColour(L"STREAM"), 1));
    // The band runs between its two points as given, without the offset.
    dc.DrawLine(marks.bandFrom.x, marks.bandFrom.y, marks.bandTo.x, marks.bandTo.y);
  }
  if (marks.selectingArea) {
    dc.SetPen(wxPen(schemeColour(L"STREAM_SELECTED"), 1, wxPENSTYLE_SHORT_DASH));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(
        wxRect(wxPoint(marks.areaFrom.x, marks.areaFrom.y), wxPoint(marks.areaTo.x, marks.areaTo.y)));
  }
  return bounds;
}
