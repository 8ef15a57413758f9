#pragma once
#include <wx/aui/aui.h>
#include <wx/aui/auibar.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/grid.h>
#include <wx/propgrid/manager.h>
#include <wx/treectrl.h>

#include "app/ToolTable.h"

class HierarchyEditor;
class OutputPane;
class ViewsArea;

// The main window's controls: the seven toolbars, the docking panes (each
// found by its AUI pane name), the menus and the status bar. mainForm adds
// the behaviour.
class _mainForm : public wxFrame {
 public:
  _mainForm();
  ~_mainForm() override;

  wxAuiManager& aui() { return aui_; }
  wxAuiToolBar* toolBar(ToolBarId id) const { return toolBars_[static_cast<int>(id)]; }
  // The toolbar that holds the tool with this id, or null.
  wxAuiToolBar* toolBarOf(int toolId) const;

 protected:
  // Docks a window as a pane with a name and caption.
  void addPane(wxWindow* window, const char* name, const char* caption, wxAuiPaneInfo info);
  wxMenu* planMenu() const { return planMenu_; }
  wxMenu* recentMenu() const { return recentMenu_; }

  wxPanel* plannerHost_;  // holds the analysis planner
  ViewsArea* views_;
  wxScrolledWindow* controls_;
  OutputPane* output_;
  wxPropertyGridManager* properties_;
  wxGrid* portData_;
  wxTreeCtrl* project_;
  wxGrid* streams_;
  wxGrid* textures_;
  wxGauge* textureGauge_;
  wxGrid* structureEditor_;
  HierarchyEditor* hierarchyEditor_;

 private:
  void buildToolBars();
  void buildPanes();
  void buildMenus();

  wxAuiManager aui_;
  wxAuiToolBar* toolBars_[kToolBarCount] = {};
  wxMenu* planMenu_ = nullptr;
  wxMenu* recentMenu_ = nullptr;
};

