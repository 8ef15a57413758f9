/*
 * Wraps a network view canvas in a black panel that becomes the active context when the canvas is
 * pressed or wheeled. It routes toolbar commands, activation and property-grid changes to the
 * canvas. A command's value comes from the toolbar-state function when that function exists and
 * answers; otherwise the scene's current toggle is flipped. placeViewPanel builds such a panel for
 * a handler's widget and wires it to the host's registry, properties pane and window links. It
 * then places the panel through the host's place function or adds it to the parent's sizer.
 */
#include "app/GLCanvasIntermediatePanel.h"

#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>

#include "app/NetworkViewCanvas.h"
#include "framework/ParameterContainer.h"
#include "framework/ZarnHandler.h"
#include "plan/ContextRegistry.h"
#include "view/NetworkScene.h"

GLCanvasIntermediatePanel::GLCanvasIntermediatePanel(wxWindow* parent,
                                                     std::function<void(const std::wstring&)> reporter,
                                                     std::function<bool(int, int*)> toolValue)
    : ContextPanel(parent, wxTAB_TRAVERSAL), toolValue_(std::move(toolValue)) {
  SetBackgroundColour(*wxBLACK);
  canvas_ = new NetworkViewCanvas(this, std::move(reporter));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(canvas_, 1, wxEXPAND);
  SetSizer(sizer);
  // Each press or wheel event first activates the panel; Skip lets the canvas still handle the
  // event itself.
  for (const wxEventTypeTag<wxMouseEvent>& press :
       {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_MOUSEWHEEL})
    canvas_->Bind(press, [this](wxMouseEvent& event) {
      activate();
      event.Skip();
    });
}

void GLCanvasIntermediatePanel::command(ContextRegistry& /*registry*/, int commandId) {
  int value = 0;
  // Example: with no toolbar function, or one returning false, CMD_NODES while nodes are visible
  // gives value 0, which hides them.
  if (!toolValue_ || !toolValue_(commandId, &value)) value = flippedToggle(commandId);
  canvas_->command(commandId, value);
}

void GLCanvasIntermediatePanel::activated(ContextRegistry& /*registry*/) {
  canvas_->showSelectionProperties(propertiesPane_);
}

void GLCanvasIntermediatePanel::deactivated(ContextRegistry& /*registry*/) { canvas_->hideSelectionProperties(); }

void GLCanvasIntermediatePanel::propertyChanged(wxEvent& event) {
  // Only property-grid events that carry a property are forwarded; any other event is ignored.
  if (auto* changed = dynamic_cast<wxPropertyGridEvent*>(&event); changed && changed->GetProperty())
    canvas_->propertyChanged(*changed->GetProperty());
}

int GLCanvasIntermediatePanel::flippedToggle(int commandId) const {
  const NetworkScene* scene = canvas_->scene();
  // Without a scene, every command gets 0.
  if (!scene) return 0;
  const NetworkViewState& state = scene->state;
  switch (commandId) {
    case CMD_PLANES_VISIBLE:
      return !state.settings.planesVisible;
    case CMD_NODES:
      return !state.settings.nodesVisible;
    case CMD_EDGES:
      return !state.settings.edgesVisible;
    case CMD_LABELS:
      return !state.settings.labelsVisible;
    case CMD_BACKGROUND:
      return !scene->hasBackground();
    case CMD_NAVIGATION_MAP:
      return !state.settings.navigationMapVisible;
    case CMD_FADE_WITH_DEPTH:
      return !state.settings.fadeWithDepth;
    case CMD_SELECT_NODES:
      return !state.selectNodes;
    case CMD_SELECT_EDGES:
      return !state.selectEdges;
    default:
      // Commands not listed here get 0.
      return 0;
  }
}

GLCanvasIntermediatePanel* placeViewPanel(const ViewHost& host, const ParameterContainer& container) {
  // The reporter captures the container by reference, so the container must outlive the panel's
  // reporting. Lines are dropped while the container has no owner.
  auto reporter = [&container](const std::wstring& line) {
    if (ZarnHandler* handler = container.owner()) handler->log(line);
  };
  auto* panel = new GLCanvasIntermediatePanel(host.parent, reporter, host.toolValue);
  panel->SetMinSize(wxSize(200, 150));
  panel->setContext(host.registry, kNetworkViewContext);
  panel->setPropertiesPane(host.properties);
  panel->canvas().linkWindow(host.window);
  // With a place function, the panel is handed over as it is, and the parent is neither given to a
  // sizer nor laid out here.
  if (host.place) {
    host.place(*panel);
    return panel;
  }
  if (wxSizer* sizer = host.parent->GetSizer()) sizer->Add(panel, 1, wxEXPAND);
  host.parent->Layout();
  host.parent->FitInside();  // a scrolled parent scrolls to the panel's least size
  return panel;
}
