/*
 * Adds behaviour to the controls _mainForm builds. It binds menu, toolbar and button ids to
 * handlers and creates the analysis planner inside the planner pane. It keeps the status line, the
 * Controls, Views, Streams and Output Port Data panes in step with the plan the planner shows.
 * Most commands reach OnCommand, which gives them to the planner and then routes them through the
 * registry. guarded wraps user actions so that a thrown std::exception becomes an Output line and
 * an error box instead of leaving the handler. The Textures grid holds a pending list marked by
 * row colour, which Apply hands to the node shapes.
 */
#include "app/mainForm.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>

#include "app/AnalysisPlanner.h"
#include "app/AnalysisPlannerPanel.h"
#include "app/Artwork.h"
#include "app/FileDrop.h"
#include "app/MainWindowLayout.h"
#include "app/NetworkViewCanvas.h"
#include "app/NodeShapes.h"
#include "app/OutputPane.h"
#include "app/PlanControls.h"
#include "app/PlanRecoveryKeeper.h"
#include "app/ProjectTree.h"
#include "app/RunCommands.h"
#include "app/SaveFileDialog.h"
#include "app/ToolState.h"
#include "app/ViewsArea.h"
#include "app/WindowWidgetFactory.h"
#include "framework/Stream.h"
#include "framework/ZarnHandler.h"
#include "io/ProgramRoot.h"
#include "model/Summary.h"
#include "model/TextConversion.h"
#include "view/NetworkViewMachine.h"

namespace {

// Row colour is the row's state: green marks rows added since the last Apply, red marks rows that
// Apply removes.
const wxColour kAddedRow(0, 120, 0);
const wxColour kRemovedRow(190, 0, 0);

// Case-insensitive suffix test for a lower-case extension: "Plan.ZRX" matches L".zrx", and a path
// shorter than the extension never does.
bool hasExtension(const std::wstring& path, const wchar_t* extension) {
  const std::wstring lower = wxString(path).Lower().ToStdWstring();
  const std::wstring ending = extension;
  return lower.size() >= ending.size() && lower.compare(lower.size() - ending.size(), ending.size(), ending) == 0;
}

// The data part of a pin's summary: what follows its name and type lines.
wxString dataSummary(const HandlerPin& pin) {
  const std::wstring text = summaryText(pin.name, pin.type, pin.data.get());
  // The loop skips two lines: "a\nnet\n5 nodes\n3 edges" gives "5 nodes; 3 edges". With fewer than
  // two line breaks the result is empty.
  size_t start = 0;
  for (int line = 0; line < 2 && start != std::wstring::npos; ++line) {
    start = text.find(L'\n', start);
    if (start != std::wstring::npos) ++start;
  }
  wxString rest = start == std::wstring::npos ? wxString() : wxString(text.substr(start));
  rest.Replace("\n", "; ");
  return rest;
}

// Trims or extends rows at the end so the grid has exactly that many; kept rows keep old cells,
// which the callers overwrite.
void resizeRows(wxGrid& grid, int rows) {
  if (grid.GetNumberRows() > rows) grid.DeleteRows(rows, grid.GetNumberRows() - rows);
  if (grid.GetNumberRows() < rows) grid.AppendRows(rows - grid.GetNumberRows());
}

}  // namespace

// Only std::exception and its subclasses are caught; the message goes to showError.
template <typename Command>
void mainForm::guarded(Command command) {
  try {
    command();
  } catch (const std::exception& error) {
    showError(toWide(error.what()));
  }
}

mainForm::mainForm(const HandlerFactory& factory)
    : catalogue_(buildCatalogue(factory)),
      userPanes_(*this, aui()),
      recent_(9, ID_RECENT_FIRST),
      viewMenu_(*this, aui(), [this] { resetLayout(); }),
      viewMachine_(NetworkViewMachine::build()) {
  // One binding covers every id from 1000 to 1042 inclusive; ids outside that range need the
  // separate binds below.
  Bind(wxEVT_MENU, &mainForm::OnCommand, this, 1000, 1042);
  for (int id : {ID_CLOSE_PLAN, ID_RUN_ON_CHANGE}) Bind(wxEVT_MENU, &mainForm::OnCommand, this, id);
  for (int id : {wxID_UNDO, wxID_REDO, wxID_CUT, wxID_COPY, wxID_PASTE})
    Bind(wxEVT_MENU, &mainForm::OnCommand, this, id);
  // These ids belong to toolbar sliders and size texts, so both event types reach OnCommand.
  for (int id : {1011, 1013, 1015}) {
    Bind(wxEVT_SLIDER, &mainForm::OnCommand, this, id);
    Bind(wxEVT_TEXT, &mainForm::OnCommand, this, id);
  }
  Bind(wxEVT_COMBOBOX, &mainForm::OnCommand, this, 1017);
  Bind(wxEVT_BUTTON, &mainForm::OnCommand, this, 1051, 1052);
  // Nine entries, ID_RECENT_FIRST to ID_RECENT_FIRST + 8, the same count as the history size given
  // to recent_.
  Bind(wxEVT_MENU, &mainForm::onRecentFile, this, ID_RECENT_FIRST, ID_RECENT_FIRST + 8);
  // Close(false) allows a veto, so onClose can ask the planner first.
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(false); }, wxID_EXIT);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { showAbout(); }, wxID_ABOUT);
  Bind(wxEVT_BUTTON, &mainForm::onTextureButton, this, ID_TEXTURE_ADD, ID_TEXTURE_APPLY);
  Bind(wxEVT_CLOSE_WINDOW, &mainForm::onClose, this);
  // A property edit reaches only the target now routed for ID_VECTOR_FROM_PROPERTIES, and only
  // when that target is a ContextPanel.
  properties_->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent& event) {
    if (auto* panel = dynamic_cast<ContextPanel*>(registry_.targetFor(ID_VECTOR_FROM_PROPERTIES)))
      guarded([&] { panel->propertyChanged(event); });
  });

  // Shows the Views pane while it has pages and hides it when it has none; Update runs only when
  // the state really changes.
  views_->onPagesChanged([this](bool any) {
    wxAuiPaneInfo& pane = aui().GetPane("paneViews");
    if (pane.IsShown() == any) return;
    pane.Show(any);
    aui().Update();
  });
  planner_ = new AnalysisPlanner(plannerHost_, *this, registry_, factory, catalogue_);
  plannerHost_->GetSizer()->Add(planner_, 1, wxEXPAND);
  // Starts with no plan shown.
  planner_->activatePlan(nullptr);
  openListedPlansOnActivation(*project_, *planner_);
  // The recent-files submenu made in buildMenus.
  recent_.UseMenu(recentMenu());

  // On every start six built-in textures under the program root are listed in the default colour,
  // so they count as already applied.
  for (const char* shape : {"/Textures/P1.jp2", "/Textures/O1.jp2", "/Textures/N1.jp2", "/Textures/C1.jp2",
                            "/Textures/H1.jp2", "/Textures/eye.jp2"}) {
    const wxString path = wxString(ProgramRoot::get()) + shape;
    addTextureRow(path, textures_->GetDefaultCellTextColour());
    std::printf("Adding file: %s\n", static_cast<const char*>(path.utf8_str()));
  }
  std::fflush(stdout);
  setInitialToolStates();
  // Every dropped path goes through openFiles; returning true accepts the drop.
  SetDropTarget(new FileDrop([this](wxPoint, const std::vector<std::wstring>& paths) {
    openFiles(paths);
    return true;
  }));
  aui().Update();
}

// The plans go first: their handlers' parameter containers leave the
// Controls pane and their floating panes while both still exist.
mainForm::~mainForm() {
  // The recovery keeper holds a reference to the planner, so it goes first.
  recovery_.reset();
  planner_->Destroy();
  // The history lets go of the submenu, which the menu bar still owns.
  recent_.RemoveMenu(recentMenu());
}

void mainForm::keepRecoveryCopies(const std::string& folder) {
  recovery_ = std::make_unique<PlanRecoveryKeeper>(*planner_, this, folder);
  // The leftover offer runs once the event loop reaches it, after the current call returns.
  CallAfter([this] { recovery_->offerLeftovers(); });
}

ViewHost mainForm::viewHost() {
  // The view gets two callbacks: one writes a status field, the other presses a toolbar tool by
  // id, and nothing happens when no bar has that id.
  ViewWindowLinks window{viewMachine_.get(),
                         [this](int field, const std::wstring& text) { SetStatusText(text, field); },
                         [this](int id) {
                           if (wxAuiToolBar* bar = toolBarOf(id)) {
                             bar->ToggleTool(id, true);
                             bar->Refresh();
                           }
                         }};
  return ViewHost{controls_, &registry_, [this](int id, int* value) { return toolState(*this, id, value); },
                  properties_, std::move(window)};
}

std::unique_ptr<ParameterWidgetFactory> mainForm::widgetFactory() {
  return std::make_unique<WindowWidgetFactory>(*controls_, userPanes_, *views_, viewHost());
}

void mainForm::runCurrentPlan() {
  // Routes ID_RUN just as a menu choice would, with errors shown through guarded.
  guarded([&] { registry_.route(ID_RUN); });
}

void mainForm::resetLayout() {
  applyDefaultLayout(aui(), GetClientSize());
  // After a reset, Views stays hidden unless some page exists.
  aui().GetPane("paneViews").Show(!views_->pages().empty());
  aui().Update();
}

// Keeps the planner, the menu check and the toolbar tool in the same state.
void mainForm::setRunOnChange(bool on) {
  planner_->setRunOnChange(on);
  GetMenuBar()->Check(ID_RUN_ON_CHANGE, on);
  if (wxAuiToolBar* bar = toolBarOf(ID_RUN_ON_CHANGE)) {
    bar->ToggleTool(ID_RUN_ON_CHANGE, on);
    bar->Refresh();
  }
}

void mainForm::setInitialToolStates() {
  // As a new view starts: planes and navigation map shown, select tool, replace mode, nodes and edges selectable;
  // Run on Change on.
  for (int id : {1007, 1003, 1018, 1022, 1020, 1021, int(ID_RUN_ON_CHANGE)})
    if (wxAuiToolBar* bar = toolBarOf(id)) bar->ToggleTool(id, true);
  // Refreshed so the toggled tools show pressed at once.
  for (int b = 0; b < kToolBarCount; ++b) toolBar(static_cast<ToolBarId>(b))->Refresh();
}

void mainForm::openFiles(const std::vector<std::wstring>& paths) {
  for (const std::wstring& path : paths) {
    // .zrx paths open as projects one at a time, and errors from them are shown through guarded;
    // any other path opens as a plan.
    if (hasExtension(path, L".zrx"))
      guarded([&] { planner_->openProject(path); });
    else
      planner_->openPlans({path});
  }
}

void mainForm::OnCommand(wxCommandEvent& event) {
  const int id = event.GetId();
  guarded([&] {
    // These five ids are handled here and stop the command.
    switch (id) {
      case ID_NEW_PROJECT: planner_->newProject(); return;
      case ID_OPEN_PROJECT: openProjectDialog(); return;
      case ID_SAVE_PROJECT: saveProjectDialog(); return;
      case ID_CLOSE_PLAN: planner_->closeCurrent(); return;
      case ID_RUN_ON_CHANGE: setRunOnChange(!planner_->runOnChange()); return;
      default: break;
    }
    // Undo and redo act on the network view that has the focus, else on the plan.
    if (auto* view = dynamic_cast<NetworkViewCanvas*>(wxWindow::FindFocus());
        view && (id == wxID_UNDO || id == wxID_REDO)) {
      if (id == wxID_UNDO)
        view->undoViewEdit();
      else
        view->redoViewEdit();
      return;
    }
    // Every other id goes to the planner first, then the registry routes it.
    planner_->command(id);
    registry_.route(id);
  });
}

void mainForm::openProjectDialog() {
  wxFileDialog dialog(this, "Choose a zarnex project file", "", "", "Project files (*.zrx)|*.zrx",
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() == wxID_OK) planner_->openProject(dialog.GetPath().ToStdWstring());
}

void mainForm::saveProjectDialog() {
  // An empty path means the choice was cancelled, so nothing is saved or reported.
  const std::wstring path =
      chooseSaveFile(this, "Specify a zarnex project file", "Zarnex Project file (*.zrx)|*.zrx", L".zrx");
  if (path.empty()) return;
  planner_->saveProject(path);
  appendOutput(L"Project saved: " + path + L"\n");
}

void mainForm::onClose(wxCloseEvent& event) {
  // When the close cannot be vetoed the plans are not asked, and the window is destroyed.
  if (event.CanVeto() && !planner_->closeAll()) {
    event.Veto();
    return;
  }
  Destroy();
}

void mainForm::onRecentFile(wxCommandEvent& event) {
  // The id's offset from ID_RECENT_FIRST is the history index: ID_RECENT_FIRST + 2 opens file 2.
  const wxString path = recent_.GetHistoryFile(event.GetId() - ID_RECENT_FIRST);
  openFiles({path.ToStdWstring()});
}

void mainForm::noteRecentFile(const std::wstring& path) { recent_.AddFileToHistory(path); }

// When no bar holds the tool, the menu pops up at the mouse over the frame. Otherwise it opens 30
// pixels below the tool's top edge, and the tool stays pressed while the menu is open, because
// PopupMenu returns only after the menu closes.
void mainForm::popupBelowTool(wxMenu& menu, int toolId) {
  wxAuiToolBar* bar = toolBarOf(toolId);
  if (!bar) {
    PopupMenu(&menu);
    return;
  }
  const wxRect tool = bar->GetToolRect(toolId);
  bar->SetToolSticky(toolId, true);
  bar->PopupMenu(&menu, tool.GetLeft(), tool.GetTop() + 30);
  bar->SetToolSticky(toolId, false);
}

void mainForm::appendOutput(const std::wstring& text) {
  outputBlocks_.heading(nullptr, L"");
  output_->append(text);
}

void mainForm::appendPlanOutput(const void* plan, const std::wstring& name, const std::wstring& text) {
  // The heading is written only when one comes back non-empty.
  const std::wstring heading = outputBlocks_.heading(plan, name);
  if (!heading.empty()) output_->AppendText(heading);
  output_->append(text);
}

void mainForm::showError(const std::wstring& message) {
  appendOutput(message + L"\n");
  wxMessageDialog(this, message, "Error", wxOK | wxICON_ERROR).ShowModal();
}

void mainForm::showProject(const std::vector<ProjectPlan>& listed) {
  // Rebuilds the tree each time: all children are removed, then one item is added per listed plan
  // file.
  const wxTreeItemId root = project_->GetRootItem();
  project_->DeleteChildren(root);
  for (const ProjectPlan& plan : listed) project_->AppendItem(root, plan.file);
  project_->Expand(root);
}

// A null plan clears run commands, controls, views and both grids. For the status, when the shown
// plan has empty status text, the first busy panel in planner order wins: an idle shown plan next
// to a running "Plan 2" shows "Plan 2: " and its status.
void mainForm::showPlanState(AnalysisPlannerPanel* shown) {
  enableRunCommands(*this, shown);
  showPlanControls(*controls_, shown);
  views_->showPlan(shown);
  fillStreams(shown);
  fillPortData(shown);
  // The shown plan's status; else that of another plan under way.
  wxString status = shown ? shown->runStatusText() : wxString();
  if (!status.empty()) status = shown->tabLabel() + ": " + status;
  for (AnalysisPlannerPanel* panel : planner_->panels())
    if (status.empty() && !panel->isIdle()) status = panel->tabLabel() + ": " + panel->runStatusText();
  SetStatusText(status, 2);
}

void mainForm::fillStreams(AnalysisPlannerPanel* shown) {
  const int rows = shown ? static_cast<int>(shown->streams().size()) : 0;
  streams_->BeginBatch();
  resizeRows(*streams_, rows);
  int row = 0;
  if (shown) {
    for (const auto& [id, stream] : shown->streams()) {
      const HandlerPin& source = stream->sourcePin();
      const HandlerPin& sink = stream->sinkPin();
      // Reads like "Loader.out -> Saver.in": the handler description and pin name of both ends.
      streams_->SetCellValue(row, 0,
                             wxString(source.handler().description) + "." + source.name + " -> " +
                                 sink.handler().description + "." + sink.name);
      streams_->SetCellValue(row, 1, wxString(typeName(source.type)));
      streams_->SetCellValue(row, 2, dataSummary(source));
      ++row;
    }
  }
  streams_->EndBatch();
}

void mainForm::fillPortData(AnalysisPlannerPanel* shown) {
  int rows = 0;
  // The first pass counts output pins across all handlers so the grid is resized once; handlers
  // with 2 and 3 outputs give 5 rows.
  if (shown)
    for (const auto& [id, handler] : shown->handlers()) rows += handler->outputs.size();
  portData_->BeginBatch();
  resizeRows(*portData_, rows);
  int row = 0;
  if (shown) {
    for (const auto& [id, handler] : shown->handlers()) {
      // row keeps counting across handlers while i restarts at 0 for each handler.
      for (int i = 0; i < handler->outputs.size(); ++i, ++row) {
        const HandlerPin& pin = handler->outputs[i];
        portData_->SetCellValue(row, 0, wxString::Format("%d: ", id) + handler->description);
        portData_->SetCellValue(row, 1, wxString(pin.name));
        portData_->SetCellValue(row, 2, wxString(typeName(pin.type)));
        portData_->SetCellValue(row, 3, pin.obsolete ? "obsolete" : "current");
        portData_->SetCellValue(row, 4, dataSummary(pin));
      }
    }
  }
  portData_->EndBatch();
}

void mainForm::addTextureRow(const wxString& path, const wxColour& colour) {
  const int row = textures_->GetNumberRows();
  textures_->AppendRows(1);
  // The name is the text after the last slash or backslash, so "C:\tex\P1.jp2" shows "P1.jp2".
  textures_->SetCellValue(row, 0, path.AfterLast('/').AfterLast('\\'));
  textures_->SetCellValue(row, 1, path);
  for (int column = 0; column < 2; ++column) textures_->SetCellTextColour(row, column, colour);
}

void mainForm::onTextureButton(wxCommandEvent& event) {
  const wxArrayInt selected = textures_->GetSelectedRows();
  switch (event.GetId()) {
    case ID_TEXTURE_ADD: {
      wxFileDialog dialog(this, "Choose a texture file", "", "",
                          "JPeg 2000 (*.jp2)|*.jp2|Targa (*.tga)|*.tga",
                          wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE);
      if (dialog.ShowModal() != wxID_OK) return;
      wxArrayString paths;
      dialog.GetPaths(paths);
      for (const wxString& path : paths) addTextureRow(path, kAddedRow);
      break;
    }
    case ID_TEXTURE_REMOVE:
      // Removing only marks rows red; they leave the grid on Apply.
      for (int row : selected)
        for (int column = 0; column < 2; ++column) textures_->SetCellTextColour(row, column, kRemovedRow);
      break;
    case ID_TEXTURE_UP:
    case ID_TEXTURE_DOWN: {
      // Moves exactly one selected row by swapping text and colour with its neighbour. Moving row
      // 0 up gives other = -1, so nothing happens.
      if (selected.size() != 1) break;
      const int row = selected[0];
      const int other = row + (event.GetId() == ID_TEXTURE_UP ? -1 : 1);
      if (other < 0 || other >= textures_->GetNumberRows()) break;
      for (int column = 0; column < 2; ++column) {
        const wxString value = textures_->GetCellValue(row, column);
        const wxColour colour = textures_->GetCellTextColour(row, column);
        textures_->SetCellValue(row, column, textures_->GetCellValue(other, column));
        textures_->SetCellTextColour(row, column, textures_->GetCellTextColour(other, column));
        textures_->SetCellValue(other, column, value);
        textures_->SetCellTextColour(other, column, colour);
      }
      // The selection follows the moved row.
      textures_->SelectRow(other);
      break;
    }
    case ID_TEXTURE_APPLY:
      // Walks from the last row back so DeleteRows never shifts a row still to be visited.
      // Surviving rows return to the default colour, which commits the added ones.
      for (int row = textures_->GetNumberRows() - 1; row >= 0; --row) {
        if (textures_->GetCellTextColour(row, 0) == kRemovedRow) {
          textures_->DeleteRows(row);
          continue;
        }
        for (int column = 0; column < 2; ++column)
          textures_->SetCellTextColour(row, column, textures_->GetDefaultCellTextColour());
      }
      applyTextures();
      break;
  }
  textures_->ForceRefresh();
}

void mainForm::applyTextures() {
  std::vector<std::wstring> files;
  for (int row = 0; row < textures_->GetNumberRows(); ++row)
    files.push_back(textures_->GetCellValue(row, 1).ToStdWstring());
  // The range is at least 1, so an empty list still gives a valid gauge.
  textureGauge_->SetRange(std::max<int>(1, int(files.size())));
  textureGauge_->SetValue(0);
  textureGauge_->Show();
  textureGauge_->GetParent()->Layout();
  // The read returns before the shapes are used, so it runs on this thread; Update repaints the
  // gauge at each progress call without waiting for the event loop.
  auto shapes = std::make_shared<const ShapeSet>(readShapeSet(ProgramRoot::get(), files, [this](size_t done, size_t) {
    textureGauge_->SetValue(int(done));
    textureGauge_->Update();
  }));
  // Problems are reported in Output, and the shapes are applied anyway.
  for (const std::string& problem : shapes->problems) appendOutput(toWide(problem) + L"\n");
  NodeShapes::instance().apply(std::move(shapes));
  textureGauge_->Hide();
  textureGauge_->GetParent()->Layout();
}

void mainForm::showAbout() {
  // Modeless: the dialog is shown and destroys itself when it is closed, and until then the frame
  // owns it as parent.
  auto* about = new wxDialog(this, wxID_ANY, "About", wxDefaultPosition, wxSize(300, 200),
                             wxDEFAULT_DIALOG_STYLE);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticBitmap(about, wxID_ANY, graphicsBitmap("netZarnex.png")), 0, wxALIGN_CENTER | wxTOP, 8);
  auto* name = new wxStaticText(about, wxID_ANY, "net.Zarnex");
  name->SetFont(wxFont(wxFontInfo(14).FaceName("Arial Black").Bold()));
  sizer->Add(name, 0, wxALIGN_CENTER | wxTOP, 4);
  sizer->Add(new wxStaticText(about, wxID_ANY, "Version 1.1"), 0, wxALIGN_CENTER | wxTOP, 2);
  sizer->Add(new wxStaticText(about, wxID_ANY, "A workbench for network analysis"), 0, wxALIGN_CENTER | wxALL, 6);
  sizer->Add(new wxButton(about, wxID_CLOSE, "Close"), 0, wxALIGN_CENTER | wxBOTTOM, 8);
  // Esc presses Close; both end the window.
  about->SetEscapeId(wxID_CLOSE);
  about->Bind(wxEVT_BUTTON, [about](wxCommandEvent&) { about->Destroy(); }, wxID_CLOSE);
  about->Bind(wxEVT_CLOSE_WINDOW, [about](wxCloseEvent&) { about->Destroy(); });
  about->SetSizer(sizer);
  about->SetMinSize(wxSize(300, 200));
  about->Fit();
  about->Show();
}
