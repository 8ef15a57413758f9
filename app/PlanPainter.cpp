#include "app/PlanPainter.h"

#include "app/DcTextMeasure.h"
#include "framework/Stream.h"
#include "framework/ZarnHandler.h"
#include "io/ColourScheme.h"
#include "plan/ZarnExecutionManager.h"

namespace {

wxColour schemeColour(const wchar_t* key) {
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
  return *wxBLACK;
}

void paintSockets(wxDC& dc, const ZarnHandler& handler, wxPoint origin, const PlannerMarks& marks) {
  const HandlerLayout& layout = handler.layout;
  const int inputs = handler.inputs.size();
  dc.SetPen(wxPen(wxColour(40, 40, 40)));
  for (int socket = 0; socket < inputs + handler.outputs.size(); ++socket) {
    const bool input = socket < inputs;
    const HandlerPin& pin = input ? handler.inputs[socket] : handler.outputs[socket - inputs];
    const SocketLayout& at = input ? layout.inputSockets[socket] : layout.outputSockets[socket - inputs];
    const wchar_t* key = L"PIN";
    if (&handler == marks.hoveredHandler && socket == marks.hoveredSocket)
      key = L"PIN_SELECTED";
    else if (marks.drawingStream && &handler == marks.targetHandler && socket == marks.targetSocket)
      key = L"TARGET_PIN_SELECTED";
    else if (!input && pin.obsolete)
      key = L"PIN_OBSOLETE_DATA";
    dc.SetBrush(wxBrush(schemeColour(key)));
    const wxPoint centre = origin + wxPoint(at.centreX, at.centreY);
    dc.DrawCircle(centre, 5);
    if (pin.required) dc.DrawCircle(centre, 3);
    dc.DrawText(wxString(pin.label), origin + wxPoint(at.labelX, at.labelY));
  }
}

void paintBox(wxDC& dc, const ZarnHandler& handler, wxPoint offset, const PlannerMarks& marks,
              HandlerRunState state) {
  const HandlerLayout& layout = handler.layout;
  const wxPoint origin(handler.x + offset.x, handler.y + offset.y);
  const bool selected = marks.selectedHandlers.count(&handler) != 0;
  const wxColour border = stateColour(state);
  dc.SetBrush(wxBrush(schemeColour(selected ? L"BOX_SELECTED" : L"BOX")));
  dc.SetPen(wxPen(border, state == HandlerRunState::WAITING ? 1 : 2));
  dc.DrawRoundedRectangle(origin, wxSize(layout.boxWidth, layout.boxHeight), 7);
  dc.DrawText(wxString(handler.description), origin + wxPoint(layout.titleX, layout.titleY));

  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(border));
  dc.DrawCircle(origin + wxPoint(layout.boxWidth - 25, 11), 4);

  dc.SetPen(wxPen(wxColour(40, 40, 40)));
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(origin + wxPoint(layout.boxWidth - 17, 5), wxSize(12, 12));
  if (handler.pinParameters) dc.DrawText("P", origin + wxPoint(layout.boxWidth - 14, 3));
  paintSockets(dc, handler, origin, marks);
}

}  // namespace

wxPoint socketCentre(const ZarnHandler& handler, int socket, wxPoint offset) {
  const int inputs = handler.inputs.size();
  const SocketLayout& at = socket < inputs ? handler.layout.inputSockets[socket]
                                           : handler.layout.outputSockets[socket - inputs];
  return wxPoint(handler.x + offset.x + at.centreX, handler.y + offset.y + at.centreY);
}

BoundingBox paintPlan(wxDC& dc, const ZarnExecutionManager& plan, wxPoint offset,
                      const PlannerMarks& marks,
                      const std::function<HandlerRunState(const ZarnHandler&)>& stateOf) {
  dc.SetBackground(wxBrush(schemeColour(L"WORKSPACE")));
  dc.Clear();
  dc.SetTextForeground(*wxBLACK);
  BoundingBox bounds;
  const DcTextMeasure measure(dc);
  for (const auto& [id, handler] : plan.handlers()) {
    layoutBox(*handler, measure);
    bounds.grow(handler->x, handler->y, handler->x + handler->layout.boxWidth,
                handler->y + handler->layout.boxHeight);
    paintBox(dc, *handler, offset, marks, stateOf(*handler));
  }
  for (const auto& [id, stream] : plan.streams()) {
    const ZarnHandler& source = stream->sourcePin().handler();
    const ZarnHandler& sink = stream->sinkPin().handler();
    const bool selected = marks.selectedStreams.count(stream) != 0;
    dc.SetPen(wxPen(schemeColour(selected ? L"STREAM_SELECTED" : L"STREAM"), 1));
    dc.DrawLine(socketCentre(source, source.inputs.size() + stream->sourceIndex, offset),
                socketCentre(sink, stream->sinkIndex, offset));
  }
  if (marks.drawingStream) {
    dc.SetPen(wxPen(schemeColour(L"STREAM"), 1));
    dc.DrawLine(marks.bandFrom, marks.bandTo);
  }
  return bounds;
}
