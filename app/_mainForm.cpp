/*
 * Builds the main frame's widgets under one wxAuiManager: toolbars made from the tool table, the
 * docked panes, the menus and a four-field status bar. The manager is given the frame first, then
 * toolbars, panes and menus register with it, and the final aui_.Update() shows every added pane
 * in its place at once. Each tool spec names the bar it goes to, so specs may come in any order.
 * buildPanes ends by applying the default layout to the panes it added, and the destructor
 * detaches the manager with UnInit.
 */
#include "app/_mainForm.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include "app/Artwork.h"
#include "app/HierarchyEditor.h"
#include "app/MainWindowLayout.h"
#include "app/OutputPane.h"
#include "app/ViewsArea.h"
#include "app/ViewMenu.h"

namespace {

// Creates an empty, read-only grid with one column per label, in the order given, and no row-label
// column; callers append rows later.
wxGrid* newGrid(wxWindow* parent, std::initializer_list<const char*> columns) {
  auto* grid = new wxGrid(parent, wxID_ANY);
  grid->CreateGrid(0, static_cast<int>(columns.size()));
  int column = 0;
  for (const char* label : columns) grid->SetColLabelValue(column++, label);
  grid->SetRowLabelSize(0);
  grid->EnableEditing(false);
  return grid;
}

// A docking pane; applyDefaultLayout places it.
wxAuiPaneInfo docked() { return wxAuiPaneInfo().BestSize(250, 180).MinSize(120, 60).CloseButton(true); }

}  // namespace

_mainForm::_mainForm()
    : wxFrame(nullptr, wxID_ANY, "Brenlow net.Zarnex", wxDefaultPosition, wxSize(1149, 903)) {
  // Must come before any pane or toolbar is added, since addPane and buildToolBars both register
  // windows with this manager.
  aui_.SetManagedWindow(this);
  buildToolBars();
  buildPanes();
  buildMenus();
  wxStatusBar* status = CreateStatusBar(4, wxSTB_DEFAULT_STYLE, wxID_ANY, "status_line");
  // Negative widths are shares of the bar: field 2 gets three shares and the other three fields
  // one each, so a 600-pixel bar splits into 100, 100, 300 and 100.
  const int widths[4] = {-1, -1, -3, -1};
  status->SetStatusWidths(4, widths);
  // Nothing added above appears in its docked place until this Update.
  aui_.Update();
}

// The manager stops handling the frame before the frame's windows are destroyed.
_mainForm::~_mainForm() { aui_.UnInit(); }

// Returns the first bar, in array order, that holds toolId. Null slots are skipped, so a call
// before buildToolBars has filled the array just returns null.
wxAuiToolBar* _mainForm::toolBarOf(int toolId) const {
  for (wxAuiToolBar* bar : toolBars_)
    if (bar && bar->FindTool(toolId)) return bar;
  return nullptr;
}

// The name and caption overwrite any already set in info; the name is what later GetPane lookups
// use.
void _mainForm::addPane(wxWindow* window, const char* name, const char* caption, wxAuiPaneInfo info) {
  aui_.AddPane(window, info.Name(name).Caption(caption));
}

void _mainForm::buildToolBars() {
  int count = 0;
  // toolSpecs fills count, and tools points at that many specs.
  const ToolSpec* tools = toolSpecs(&count);
  // Every bar exists before the first tool is placed, because consecutive specs may target
  // different bars.
  for (int b = 0; b < kToolBarCount; ++b)
    toolBars_[b] = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORZ_LAYOUT);
  for (int i = 0; i < count; ++i) {
    const ToolSpec& tool = tools[i];
    // The spec's toolBar is used as an index, so it must lie below kToolBarCount.
    wxAuiToolBar* bar = toolBars_[static_cast<int>(tool.toolBar)];
    switch (tool.kind) {
      case ToolKind::NORMAL:
      case ToolKind::CHECK:
      case ToolKind::RADIO: {
        // CHECK and RADIO map to the matching wx kinds; NORMAL maps to a plain button.
        const wxItemKind kind =
            tool.kind == ToolKind::CHECK ? wxITEM_CHECK : tool.kind == ToolKind::RADIO ? wxITEM_RADIO : wxITEM_NORMAL;
        bar->AddTool(tool.id, tool.label, graphicsBitmap(tool.bitmap), tool.tip, kind);
        break;
      }
      case ToolKind::SLIDER: {
        // The range is -100 to 100 and starts at 0; moves arrive as wxEVT_SLIDER under the tool's
        // id.
        auto* slider = new wxSlider(bar, tool.id, 0, -100, 100, wxDefaultPosition, wxSize(90, -1));
        slider->SetToolTip(tool.tip);
        bar->AddControl(slider);
        break;
      }
      case ToolKind::SIZE_TEXT:
        // Here the label is the text's starting value, not a caption.
        bar->AddControl(new wxTextCtrl(bar, tool.id, tool.label, wxDefaultPosition, wxSize(56, -1)));
        break;
      case ToolKind::COMBO: {
        // Eleven fixed entries: "Invisible", then 10% to 90% in steps of 10, then "Full". The box
        // is read-only, so only these can be picked; the tool label is the starting text.
        wxArrayString choices;
        choices.Add("Invisible");
        for (int percent = 10; percent <= 90; percent += 10) choices.Add(wxString::Format("%d%%", percent));
        choices.Add("Full");
        bar->AddControl(new wxComboBox(bar, tool.id, tool.label, wxDefaultPosition, wxSize(90, -1), choices,
                                       wxCB_READONLY));
        break;
      }
    }
  }
  for (int b = 0; b < kToolBarCount; ++b) {
    // Realize lays out the bar's tools. It runs after the bar's last AddTool or AddControl and
    // before the bar is docked.
    toolBars_[b]->Realize();
    // Bars with index 0 to 3 share top row 0 and the rest go on row 1; for example bar 2 lands in
    // row 0 and bar 5 in row 1.
    aui_.AddPane(toolBars_[b], wxAuiPaneInfo()
                                   .Name(toolBarPaneName(static_cast<ToolBarId>(b)))
                                   .ToolbarPane()
                                   .Top()
                                   .Row(b < 4 ? 0 : 1)
                                   .Gripper(false));
  }
}

void _mainForm::buildPanes() {
  // Gets an empty vertical sizer; mainForm later adds the planner into it.
  plannerHost_ = new wxPanel(this);
  plannerHost_->SetSizer(new wxBoxSizer(wxVERTICAL));
  addPane(plannerHost_, "paneAnalysisPlanner", "Analysis Planner",
          wxAuiPaneInfo().CenterPane().PaneBorder(true).CaptionVisible(true));
  views_ = new ViewsArea(this);
  // Starts hidden; mainForm shows it only while the Views area has pages.
  addPane(views_, "paneViews", "Views", docked().MinSize(200, 150).Hide());

  controls_ = new wxScrolledWindow(this);
  // Scrolls vertically only, at 10 pixels per step.
  controls_->SetScrollRate(0, 10);
  controls_->SetSizer(new wxBoxSizer(wxVERTICAL));
  addPane(controls_, "paneControls", "Controls", docked());
  output_ = new OutputPane(this);
  addPane(output_, "paneOutput", "Output", docked());
  project_ = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxTR_DEFAULT_STYLE | wxTR_SINGLE);
  // The single root's children are the project's plan files.
  project_->AddRoot("Project");
  addPane(project_, "paneProject", "Project", docked());
  streams_ = newGrid(this, {"Name", "Type", "Data"});
  addPane(streams_, "paneStreams", "Streams", docked());
  portData_ = newGrid(this, {"Handler", "Port", "Type", "State", "Info"});
  addPane(portData_, "panePortData", "Output Port Data", docked());

  auto* propertiesPanel = new wxPanel(this);
  properties_ = new wxPropertyGridManager(propertiesPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxPG_SPLITTER_AUTO_CENTER | wxPGMAN_DEFAULT_STYLE);
  auto* propertiesSizer = new wxBoxSizer(wxVERTICAL);
  propertiesSizer->Add(properties_, 1, wxEXPAND);
  // Fixed ids that mainForm binds to its command handler.
  propertiesSizer->Add(new wxButton(propertiesPanel, 1051, "Create Vector from Property Values"), 0, wxEXPAND);
  propertiesSizer->Add(new wxButton(propertiesPanel, 1052, "Use Vector as Property Values"), 0, wxEXPAND);
  propertiesPanel->SetSizer(propertiesSizer);
  addPane(propertiesPanel, "paneProperties", "Properties", docked());

  auto* previewPanel = new wxPanel(this);
  auto* previewSizer = new wxBoxSizer(wxVERTICAL);
  previewSizer->Add(new wxStaticBitmap(previewPanel, wxID_ANY, graphicsBitmap("Eye.png")), 1,
                    wxALIGN_CENTER | wxALL, 4);
  previewSizer->Add(new wxButton(previewPanel, wxID_ANY, "CL Test"), 0, wxEXPAND);
  previewPanel->SetSizer(previewSizer);
  addPane(previewPanel, "paneTexPreview", "Texture Preview", docked().BestSize(260, 120));

  auto* texturesPanel = new wxPanel(this);
  textures_ = newGrid(texturesPanel, {"Name", "File"});
  textures_->SetSelectionMode(wxGrid::wxGridSelectRows);
  textureGauge_ = new wxGauge(texturesPanel, wxID_ANY, 100);
  textureGauge_->Hide();
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  // Five consecutive ids; proportion 1 makes the buttons share the row width equally.
  const std::pair<int, const char*> textureButtons[] = {
      {1055, "Add"}, {1056, "Remove"}, {1057, "Up"}, {1058, "Down"}, {1059, "Apply"}};
  for (const auto& [id, label] : textureButtons)
    buttons->Add(new wxButton(texturesPanel, id, label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), 1);
  auto* texturesSizer = new wxBoxSizer(wxVERTICAL);
  texturesSizer->Add(textures_, 1, wxEXPAND);
  texturesSizer->Add(textureGauge_, 0, wxEXPAND);
  texturesSizer->Add(buttons, 0, wxEXPAND);
  texturesPanel->SetSizer(texturesSizer);
  addPane(texturesPanel, "paneTextures", "Textures", docked());

  structureEditor_ = newGrid(this, {"Value"});
  // The only grid whose cells can be edited.
  structureEditor_->EnableEditing(true);
  addPane(structureEditor_, "paneStructureEditor", "Structure Editor", docked());
  hierarchyEditor_ = new HierarchyEditor(this);
  addPane(hierarchyEditor_, "paneHierarchyEditor", "Hierarchy Editor", docked());
  // Runs after the last pane is added, so the layout can place all of them within the frame's
  // current client area.
  applyDefaultLayout(aui_, GetClientSize());
}

void _mainForm::buildMenus() {
  auto* file = new wxMenu;
  file->Append(1000, "&New Project");
  file->Append(1001, "&Open Project...");
  file->Append(1002, "&Save Project...");
  file->AppendSeparator();
  file->Append(wxID_EXIT, "E&xit\tCtrl+Q");

  // The plan and recent-files menus are kept in members so mainForm can reach them; the recent
  // submenu is later handed to the file history.
  planMenu_ = new wxMenu;
  planMenu_->Append(1031, "&New Analysis Plan\tCtrl+N");
  planMenu_->Append(1032, "&Open Analysis Plan...\tCtrl+O");
  recentMenu_ = new wxMenu;
  planMenu_->AppendSubMenu(recentMenu_, "Open &Recent");
  planMenu_->Append(1033, "&Save Analysis Plan\tCtrl+S");
  planMenu_->Append(1034, "Save Analysis Plan &As...\tCtrl+Shift+S");
  planMenu_->Append(ID_CLOSE_PLAN, "&Close Analysis Plan\tCtrl+W");
  planMenu_->AppendSeparator();
  planMenu_->Append(1040, "&Run\tF5");
  planMenu_->Append(1041, "&Pause\tF6");
  planMenu_->Append(1042, "S&top\tShift+F5");
  // Starts checked, matching the Run on Change tool that mainForm toggles on at start.
  planMenu_->AppendCheckItem(ID_RUN_ON_CHANGE, "Run on &Change")->Check(true);

  auto* edit = new wxMenu;
  edit->Append(wxID_UNDO, "&Undo\tCtrl+Z");
  edit->Append(wxID_REDO, "&Redo\tCtrl+Y");
  edit->AppendSeparator();
  edit->Append(wxID_CUT, "Cu&t\tCtrl+X");
  edit->Append(wxID_COPY, "&Copy\tCtrl+C");
  edit->Append(wxID_PASTE, "&Paste\tCtrl+V");

  auto* view = new wxMenu;
  ViewMenu::fill(*view);

  auto* help = new wxMenu;
  help->Append(wxID_ABOUT, "About");

  // Menus appear in the order they are appended, and SetMenuBar gives the bar to the frame.
  auto* bar = new wxMenuBar;
  bar->Append(file, "File");
  bar->Append(edit, "Edit");
  bar->Append(planMenu_, "Plan");
  bar->Append(view, "View");
  bar->Append(help, "Help");
  SetMenuBar(bar);
}
