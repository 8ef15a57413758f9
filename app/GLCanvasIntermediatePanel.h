#pragma once
#include <functional>
#include <string>

#include "app/ContextPanel.h"
#include "app/NetworkViewInteraction.h"

class NetworkViewCanvas;
class ParameterContainer;
class wxPropertyGridManager;

// The panel that holds a network view in the window and takes the view's
// toolbar commands while it is the most recently activated view.
class GLCanvasIntermediatePanel : public ContextPanel {
 public:
  // toolValue gives a command's toolbar state (a toggle's 0 or 1, a slider's
  // position); without it a toggle flips the view's setting.
  GLCanvasIntermediatePanel(wxWindow* parent, std::function<void(const std::wstring&)> reporter,
                            std::function<bool(int id, int* value)> toolValue = {});

  NetworkViewCanvas& canvas() const { return *canvas_; }

  void command(ContextRegistry& registry, int commandId) override;
  // The view's "Selection properties" page is in the properties pane (when
  // there is one) while the view is the active one.
  void activated(ContextRegistry& registry) override;
  void deactivated(ContextRegistry& registry) override;
  void propertyChanged(wxEvent& event) override;
  void setPropertiesPane(wxPropertyGridManager* pane) { propertiesPane_ = pane; }

 private:
  // The toggle's state after the command: the current setting flipped.
  int flippedToggle(int commandId) const;

  NetworkViewCanvas* canvas_;
  std::function<bool(int, int*)> toolValue_;
  wxPropertyGridManager* propertiesPane_ = nullptr;
};

// Where the views of handler widgets go: the parent window (place puts them
// in place; without it the parent's sizer, if any, gets them), the registry that routes toolbar commands to them (may be
// null), the toolbar state of a command (may be empty) and the properties
// pane for their selection pages (may be null).
struct ViewHost {
  wxWindow* parent;
  ContextRegistry* registry = nullptr;
  std::function<bool(int id, int* value)> toolValue;
  wxPropertyGridManager* properties = nullptr;
  // The view machine definition, status bar and toolbar of the main window.
  ViewWindowLinks window{};
  std::function<void(wxWindow& view)> place{};
};

// A view panel of 200 × 150 pixels or more for a handler's widget, placed as
// host says, reporting the view's problems to the log of the container's owner.
GLCanvasIntermediatePanel* placeViewPanel(const ViewHost& host, const ParameterContainer& container);
