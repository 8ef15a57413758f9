/*
 * Draws a merge tree's dendrogram onto a HierarchyCanvas and turns wheel, drag and click input
 * into changes of the viewport or the threshold. setTreeData builds a DendrogramLayout and resets
 * the viewport; each change of viewport or size then goes through render, which measures labels
 * once per data, sets the layout's area and rebuilds the picture and bitmap. Layout work and
 * handler calls run through callHandler with the owning ZarnTreeView. The resizing_ flag stops the
 * canvas's own resize during render from drawing again.
 */
#include "app/parameterDendrogram.h"

#include <wx/aui/floatpane.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <cmath>
#include <optional>

#include "app/DcTextMeasure.h"
#include "app/HandlerCall.h"
#include "app/HierarchyPicturePainter.h"
#include "app/PictureExport.h"
#include "app/parameterContainer.h"
#include "framework/ParameterContainer.h"
#include "handlers/hierarchy/ZarnTreeView.h"
#include "handlers/hierarchy/engine/DendrogramLayout.h"

namespace {
// One wheel notch scales by 1.25: two notches up give 1.5625, one notch down 0.8.
constexpr double kZoomPerNotch = 1.25;
}

parameterDendrogram::parameterDendrogram(wxWindow* parent, ParameterContainer& container)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(296, 122)),
      container_(container),
      font_(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT)) {
  canvas_ = addExportableCanvas(*this, [this] { exportContent(); });
  canvas_->SetToolTip(
      "Wheel: zoom (Shift: along the leaves, Ctrl: along the dissimilarities); drag: move; "
      "double click: whole tree; click on the side curve: threshold there");
  canvas_->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    // setPicture can resize the canvas; that size event must not start another render.
    if (!resizing_) render();
  });
  canvas_->Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) { zoom(event); });
  canvas_->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
    // Skipped so the canvas still gets the button press for its own use.
    event.Skip();
    dragFrom_ = event.GetPosition();
    dragged_ = false;
  });
  canvas_->Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
    if (event.LeftIsDown()) drag(event.GetPosition());
  });
  canvas_->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
    // A press with no movement in between counts as a click.
    if (!dragged_) click(event.GetPosition());
  });
  canvas_->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) {
    // A default viewport is the whole tree.
    view_ = DendrogramViewport();
    render();
  });
}

parameterDendrogram::~parameterDendrogram() = default;

ZarnTreeView* parameterDendrogram::handler() const { return dynamic_cast<ZarnTreeView*>(container_.owner()); }

bool parameterDendrogram::hasRoom() const {
  // A viewer always has room; otherwise only a floating AUI frame as the top-level window does.
  if (auto* window = dynamic_cast<const parameterContainer*>(&container_); window && window->isView()) return true;
  return dynamic_cast<wxAuiFloatingFrame*>(wxGetTopLevelParent(const_cast<parameterDendrogram*>(this))) != nullptr;
}

void parameterDendrogram::setTreeData(const DendrogramData& data) {
  layout_.reset();
  view_ = DendrogramViewport();
  measured_ = false;
  // A throw from the layout leaves layout_ null, which renders as a blank area.
  if (data.tree && data.dissimilarities)
    callHandler(handler(), [&] { layout_ = std::make_unique<DendrogramLayout>(data); });
  render();
}

void parameterDendrogram::render() {
  picture_ = HierarchyPicture();
  wxBitmap bitmap;
  if (layout_) {
    callHandler(handler(), [&] {
      const bool labelsDrawn = hasRoom();
      // Label extents are taken once per data and only when labels are drawn, on a 1x1 scratch
      // bitmap's DC.
      if (labelsDrawn && !measured_) {
        wxBitmap scratch(1, 1);
        wxMemoryDC measuring(scratch);
        measuring.SetFont(font_);
        layout_->measureLabels(DcTextMeasure(measuring));
        measured_ = true;
      }
      const wxSize visible = canvas_->GetClientSize();
      layout_->setArea(visible.x, visible.y, labelsDrawn);
      picture_ = layout_->renderView(view_);
      bitmap = pictureBitmap(picture_, font_);
    });
  }
  resizing_ = true;
  canvas_->setPicture(bitmap);
  resizing_ = false;
}

void parameterDendrogram::zoom(const wxMouseEvent& event) {
  // A zero wheel delta would divide by zero.
  if (!layout_ || event.GetWheelDelta() == 0) return;
  const double factor = std::pow(kZoomPerNotch, static_cast<double>(event.GetWheelRotation()) / event.GetWheelDelta());
  const wxPoint at = canvas_->picturePoint(event.GetPosition());
  // Ctrl keeps the first scale factor at 1 and Shift the second, so either key zooms along one
  // axis only.
  layout_->zoomAt(view_, event.ControlDown() ? 1.0 : factor, event.ShiftDown() ? 1.0 : factor, at.x, at.y);
  render();
}

void parameterDendrogram::drag(const wxPoint& to) {
  if (!layout_) return;
  // Each move pans from the last position, not from the press.
  const wxPoint by = to - dragFrom_;
  // A zero move does not count as a drag, so the release can still be a click.
  if (by == wxPoint(0, 0)) return;
  layout_->pan(view_, by.x, by.y);
  dragFrom_ = to;
  dragged_ = true;
  render();
}

void parameterDendrogram::click(const wxPoint& at) {
  ZarnTreeView* view = handler();
  if (!layout_ || !view) return;
  const wxPoint point = canvas_->picturePoint(at);
  // An empty result means the point is outside the curve's band, and nothing changes.
  if (const std::optional<double> threshold = layout_->thresholdAt(view_, point.x, point.y))
    callHandler(view, [&] { view->setThreshold(*threshold); });
}

void parameterDendrogram::exportContent() {
  // Without a layout there is no picture to export.
  if (layout_) askAndExportPicture(this, picture_, font_);
}
