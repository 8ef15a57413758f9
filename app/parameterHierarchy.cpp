/*
 * Draws a tree as a bitmap on an exportable canvas and passes clicks to the ZarnHierarchyView that
 * owns the container. showTree stores pointers it does not own and calls render. render asks the
 * representation for a layout at the canvas's client size, turns it into a bitmap with font_ and
 * gives that to the canvas; a resize draws again. A left press becomes a pick at fractions of the
 * picture's size, and a double click asks the view to lay out again.
 */
#include "app/parameterHierarchy.h"

#include <wx/dcmemory.h>

#include <algorithm>

#include "app/DcTextMeasure.h"
#include "app/HandlerCall.h"
#include "app/HierarchyPicturePainter.h"
#include "app/PictureExport.h"
#include "framework/ParameterContainer.h"
#include "handlers/hierarchy/ZarnHierarchyView.h"
#include "handlers/hierarchy/engine/baseRepresentation.h"

namespace {
// Least width and height passed to drawLayout, so a canvas with a 0 x 0 client size still gets a
// 100 x 100 layout.
constexpr int kLeastSide = 100;
}

parameterHierarchy::parameterHierarchy(wxWindow* parent, ParameterContainer& container)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(296, 248)),
      container_(container),
      font_(wxFontInfo(10).FaceName(baseRepresentation::kFontName)) {
  canvas_ = addExportableCanvas(*this, [this] { exportContent(); });
  canvas_->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    // While setPicture runs, resizing_ is set, so the size events it causes do not call render
    // again.
    if (!resizing_) render();
  });
  canvas_->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
    event.Skip();
    pickAt(event.GetPosition());
  });
  canvas_->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { relayout(); });
}

void parameterHierarchy::showTree(TreeNode* tree, const VectorString* labels, const SimpleDouble* threshold,
                                  baseRepresentation* representation, TreeNode* selectedNode) {
  tree_ = tree;
  labels_ = labels;
  threshold_ = threshold;
  representation_ = representation;
  selectedNode_ = selectedNode;
  render();
}

void parameterHierarchy::render() {
  // The picture is reset first, so with no tree or representation the canvas gets an empty bitmap
  // and pickAt sees a zero-sized picture.
  picture_ = HierarchyPicture();
  wxBitmap bitmap;
  if (tree_ && representation_) {
    callHandler(handler(), [&] {
      const wxSize visible = canvas_->GetClientSize();
      // The 1 x 1 bitmap gives the memory DC something to select; it only measures text in font_
      // for the layout.
      wxBitmap scratch(1, 1);
      wxMemoryDC measuring(scratch);
      measuring.SetFont(font_);
      picture_ = representation_->drawLayout(std::max(visible.x, kLeastSide), std::max(visible.y, kLeastSide),
                                             DcTextMeasure(measuring), labels_, threshold_, selectedNode_, false);
      bitmap = pictureBitmap(picture_, font_);
    });
  }
  resizing_ = true;
  canvas_->setPicture(bitmap);
  resizing_ = false;
}

ZarnHierarchyView* parameterHierarchy::handler() const {
  return dynamic_cast<ZarnHierarchyView*>(container_.owner());
}

void parameterHierarchy::pickAt(const wxPoint& windowPoint) {
  ZarnHierarchyView* view = handler();
  // The size check also keeps the divisions below from dividing by zero.
  if (!view || !tree_ || picture_.width <= 0 || picture_.height <= 0) return;
  const wxPoint at = canvas_->picturePoint(windowPoint);
  callHandler(view, [&] {
    // The point goes over as fractions of the picture: (150, 50) in a 300 x 200 picture becomes
    // (0.5, 0.25).
    view->pick(static_cast<float>(at.x) / picture_.width, static_cast<float>(at.y) / picture_.height);
  });
}

void parameterHierarchy::relayout() {
  if (ZarnHierarchyView* view = handler()) callHandler(view, [view] { view->relayout(); });
}

void parameterHierarchy::exportContent() {
  if (tree_) askAndExportPicture(this, picture_, font_);
}
