#pragma once
#include <wx/font.h>
#include <wx/panel.h>

#include <memory>

#include "app/HierarchyCanvas.h"
#include "framework/DendrogramData.h"
#include "handlers/hierarchy/engine/DendrogramViewport.h"
#include "handlers/hierarchy/engine/HierarchyPicture.h"

class DendrogramLayout;
class ParameterContainer;
class ZarnTreeView;

// The dendrogram of a merge tree (296 x 122): an "Export" button above a
// scrolled area. The wheel zooms about the pointer (Shift: along the leaves
// only, Ctrl: along the dissimilarities only), a drag pans, a double click
// shows the whole tree again, and a click in the side curve's band sets the
// threshold there through the ZarnTreeView that owns the container. Leaf
// labels are drawn where the widget has room (the views area, a pane of its own).
class parameterDendrogram : public wxPanel {
 public:
  parameterDendrogram(wxWindow* parent, ParameterContainer& container);
  ~parameterDendrogram() override;

  // Shows the data (without a tree or dissimilarities: a blank area) from
  // the whole tree; the data must outlive its showing. Data that does not
  // fit the tree blanks the area too.
  void setTreeData(const DendrogramData& data);
  // Draws the shown part for the area's present size.
  void render();
  // Asks for a file and writes the shown picture as SVG or PNG.
  void exportContent();

  const HierarchyPicture& picture() const { return picture_; }
  const DendrogramViewport& viewport() const { return view_; }
  HierarchyCanvas& canvas() const { return *canvas_; }
  const wxFont& font() const { return font_; }

 private:
  ZarnTreeView* handler() const;
  // Labels are drawn in the views area and in a pane of the widget's own.
  bool hasRoom() const;
  void zoom(const wxMouseEvent& event);
  void drag(const wxPoint& to);
  void click(const wxPoint& at);

  ParameterContainer& container_;
  HierarchyCanvas* canvas_;
  wxFont font_;
  std::unique_ptr<DendrogramLayout> layout_;
  DendrogramViewport view_;
  HierarchyPicture picture_;
  bool measured_ = false;  // label extents taken for the present data
  bool resizing_ = false;  // the size event of our own resizing draws nothing
  wxPoint dragFrom_;
  bool dragged_ = false;
};
