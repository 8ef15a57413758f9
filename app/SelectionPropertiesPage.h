#pragma once
#include <wx/propgrid/manager.h>
#include <wx/weakref.h>

class SelectionEditor;

// The page "Selection properties" of the main window's properties pane: the
// categories "Node parameters", "Edge parameters" and "Arc parameters" with
// the summaries of the view's selection, each hidden while nothing of its
// kind is selected, and the user's edits handed back to the selection.
class SelectionPropertiesPage {
 public:
  static constexpr const char* kTitle = "Selection properties";

  // Adds the page to pane, every category hidden.
  explicit SelectionPropertiesPage(wxPropertyGridManager& pane);
  // Removes the page, if the pane is still there.
  ~SelectionPropertiesPage();
  SelectionPropertiesPage(const SelectionPropertiesPage&) = delete;
  SelectionPropertiesPage& operator=(const SelectionPropertiesPage&) = delete;

  // Shows the selection's summaries (null: nothing selected).
  void refresh(const SelectionEditor* selection);
  // Applies the changed property to the selection; false when it is not one
  // of the page's editable properties.
  bool apply(const wxPGProperty& changed, SelectionEditor& selection);

  wxPropertyGridPage& page() const { return *page_; }

 private:
  wxWeakRef<wxPropertyGridManager> pane_;  // cleared when the window goes first
  wxPropertyGridPage* page_;
};
