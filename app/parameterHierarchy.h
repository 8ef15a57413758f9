#pragma once
#include <wx/font.h>
#include <wx/panel.h>

#include "app/HierarchyCanvas.h"
#include "handlers/hierarchy/engine/HierarchyPicture.h"

class ParameterContainer;
class SimpleDouble;
class TreeNode;
class VectorString;
class ZarnHierarchyView;
class baseRepresentation;

// The nested-box picture of a TreeNode tree (296 x 248): an "Export" button
// above a scrolled area. A left press picks the node under the pointer, a
// double click lays out the picked subtree (or the whole tree again); both
// go to the ZarnHierarchyView that owns the container. The picture is drawn
// when the data or the area's size changes; painting only copies it.
class parameterHierarchy : public wxPanel {
 public:
  parameterHierarchy(wxWindow* parent, ParameterContainer& container);

  // What to draw (none of it owned; a null tree empties the picture).
  void showTree(TreeNode* tree, const VectorString* labels, const SimpleDouble* threshold,
                baseRepresentation* representation, TreeNode* selectedNode);
  // Draws the picture for the area's present size.
  void render();
  // Asks for a file and writes the picture as SVG or PNG.
  void exportContent();

  const HierarchyPicture& picture() const { return picture_; }
  HierarchyCanvas& canvas() const { return *canvas_; }
  const wxFont& font() const { return font_; }

 private:
  ZarnHierarchyView* handler() const;
  void pickAt(const wxPoint& windowPoint);
  void relayout();

  ParameterContainer& container_;
  HierarchyCanvas* canvas_;
  wxFont font_;
  HierarchyPicture picture_;
  TreeNode* tree_ = nullptr;
  const VectorString* labels_ = nullptr;
  const SimpleDouble* threshold_ = nullptr;
  baseRepresentation* representation_ = nullptr;
  TreeNode* selectedNode_ = nullptr;
  bool resizing_ = false;  // the size event of our own resizing draws nothing
};
