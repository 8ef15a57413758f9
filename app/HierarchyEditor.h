#pragma once
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

// The main window's "Hierarchy Editor" pane: a tree control above the row
// "Max. / min. depth:" "?". Nothing fills it yet.
class HierarchyEditor : public wxPanel {
 public:
  explicit HierarchyEditor(wxWindow* parent);

  wxTreeCtrl& tree() const { return *tree_; }

 private:
  wxTreeCtrl* tree_;
};
