/*
 * Hosts the planner pane: a notebook with one AnalysisPlannerPanel tab per open plan, a name and
 * description bar tied to the current plan, and a placeholder that fills the space while no tab
 * exists. activatePlan is where current_ changes, the fields are refilled and the workbench window
 * is told. planChanged updates a tab label at once and gathers refreshes of the panes into one
 * deferred call. Runs advance from idle events: onIdle hands the running panels to the StepDriver
 * for a bounded slice and asks for more idle time while work remains, and a repeating timer
 * repaints working panels until every plan is idle. The PlanWorkspace overrides create, show,
 * destroy and save plans and ask about unsaved changes.
 */
#include "app/AnalysisPlanner.h"

#include <wx/clipbrd.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/time.h>

#include "app/AnalysisPlannerPanel.h"
#include "app/Artwork.h"
#include "app/HandlerMenus.h"
#include "app/WorkbenchWindow.h"
#include "app/definitions/frmHandlerDefinition.h"
#include "framework/HandlerCatalogue.h"
#include "model/TextConversion.h"
#include "plan/HandlerDefinition.h"
#include "plan/StateEvent.h"

namespace {

constexpr long long kSliceMs = 30;  // steps per idle pass, then painting and input get their turn
constexpr int kRunRefreshMs = 400;  // boxes and status bar of a running plan

}  // namespace

// Builds the widgets, keeps the notebook hidden and the fields disabled until a plan is activated,
// then binds events. The driver gets a local millisecond clock so it can measure its slice. One
// popup menu is built per catalogue group and stored in group order, so command() can index
// groupMenus_ with a group number from kGroupMenuCommands. A menu choice goes through CallAfter,
// so the definition dialog opens only after the menu has closed.
AnalysisPlanner::AnalysisPlanner(wxWindow* parent, WorkbenchWindow& window, ContextRegistry& registry,
                                 const HandlerFactory& factory, HandlerCatalogue& catalogue)
    : wxPanel(parent),
      window_(window),
      registry_(registry),
      factory_(factory),
      catalogue_(catalogue),
      driver_([] { return wxGetLocalTimeMillis().GetValue(); }),
      runTimer_(this) {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(new wxStaticText(this, wxID_ANY, "Plan:"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
  nameField_ = new wxTextCtrl(this, wxID_ANY);
  top->Add(nameField_, 1, wxEXPAND);
  describeButton_ = new wxBitmapButton(this, wxID_ANY, graphicsBitmap("Show.png"));
  describeButton_->SetToolTip("Show or hide the plan's description");
  top->Add(describeButton_, 0, wxLEFT, 2);
  descriptionField_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(-1, 60), wxTE_MULTILINE);
  // The description stays hidden until toggleDescription shows it.
  descriptionField_->Hide();
  notebook_ = new wxAuiNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxAUI_NB_DEFAULT_STYLE | wxAUI_NB_CLOSE_ON_ALL_TABS);
  placeholder_ = new wxStaticText(this, wxID_ANY,
                                  "No analysis plan is open. Add a new plan or open a plan file "
                                  "(Plan menu or the plan tools).",
                                  wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(top, 0, wxEXPAND | wxALL, 2);
  sizer->Add(descriptionField_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 2);
  sizer->Add(notebook_, 1, wxEXPAND);
  sizer->Add(placeholder_, 1, wxEXPAND | wxALL, 20);
  SetSizer(sizer);
  // Only the placeholder shows at first; activatePlan swaps the two once a page exists.
  notebook_->Hide();
  nameField_->Disable();
  descriptionField_->Disable();

  // Typing writes straight into the current plan and marks it modified. activatePlan fills these
  // fields with ChangeValue, which sends no wxEVT_TEXT, so switching plans does not mark the new
  // one modified.
  nameField_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    if (!current_) return;
    current_->name = nameField_->GetValue().ToStdWstring();
    current_->setModified(true);
  });
  descriptionField_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    if (!current_) return;
    current_->description = descriptionField_->GetValue().ToStdWstring();
    current_->setModified(true);
  });
  describeButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { toggleDescription(); });
  notebook_->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &AnalysisPlanner::onPageChanged, this);
  notebook_->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &AnalysisPlanner::onPageClose, this);
  Bind(wxEVT_IDLE, &AnalysisPlanner::onIdle, this);
  // Bound by the timer's id, so only runTimer_ reaches onRunTimer.
  Bind(wxEVT_TIMER, &AnalysisPlanner::onRunTimer, this, runTimer_.GetId());
  for (int group = 0; group < HandlerCatalogue::kGroupCount; ++group)
    groupMenus_.emplace_back(buildGroupMenu(catalogue_.group(group), factory_, [this](int type) {
      CallAfter([this, type] { newHandler(type); });
    }));
}

// Stops the run timer so no tick arrives while the panel is being torn down.
AnalysisPlanner::~AnalysisPlanner() { runTimer_.Stop(); }

// The tests are independent, not an else chain. Group ids pop the prebuilt menu of their group
// below the tool with the same id; groupMenus_.at throws on a group number outside the built
// range.
void AnalysisPlanner::command(int commandId) {
  if (commandId == 1031) newPlan();
  if (commandId == 1032) openPlanDialog();
  for (const GroupMenuCommand& menu : kGroupMenuCommands)
    if (menu.commandId == commandId) window_.popupBelowTool(*groupMenus_.at(menu.group), commandId);
  if (commandId == wxID_UNDO || commandId == wxID_REDO || commandId == wxID_CUT || commandId == wxID_COPY ||
      commandId == wxID_PASTE)
    editCommand(commandId);
}

void AnalysisPlanner::editCommand(int commandId) {
  // A focused text control takes precedence: the name or description field, or any other
  // wxTextCtrl with the keyboard, gets the text action and the plan is left alone.
  if (auto* text = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus())) {
    switch (commandId) {
      case wxID_UNDO:
        text->Undo();
        break;
      case wxID_REDO:
        text->Redo();
        break;
      case wxID_CUT:
        text->Cut();
        break;
      case wxID_COPY:
        text->Copy();
        break;
      case wxID_PASTE:
        text->Paste();
        break;
    }
    return;
  }
  // Otherwise the action goes to the current plan's editor; with no plan open nothing happens.
  if (!current_) return;
  PlannerEditor& editor = current_->editor();
  switch (commandId) {
    case wxID_UNDO:
      editor.undo();
      break;
    case wxID_REDO:
      editor.redo();
      break;
    case wxID_CUT:
    case wxID_COPY: {
      // Cut is a copy followed by deleteSelected, and the delete runs only after the clipboard was
      // written. An empty selection or a clipboard that cannot be opened leaves the selection as
      // it was.
      const std::string copied = editor.copySelection();
      if (copied.empty() || !wxTheClipboard->Open()) return;
      // The copied bytes travel as 8-bit data and paste turns them back with To8BitData, so the
      // editor gets the same string it produced, also in another plan.
      wxTheClipboard->SetData(new wxTextDataObject(wxString::From8BitData(copied.data(), copied.size())));
      wxTheClipboard->Close();
      if (commandId == wxID_CUT) editor.deleteSelected();
      break;
    }
    case wxID_PASTE: {
      if (!wxTheClipboard->Open()) return;
      wxTextDataObject data;
      const bool got = wxTheClipboard->GetData(data);
      // The clipboard is closed before paste runs, so it is not held open while the editor works.
      wxTheClipboard->Close();
      if (got) editor.paste(std::string(data.GetText().To8BitData()));
      break;
    }
  }
}

void AnalysisPlanner::newHandler(int type, std::optional<wxPoint> at) {
  // With no plan open, a new empty one is created and made current first, so current_ is valid for
  // the definition.
  if (!current_) newPlan();
  HandlerDefinition definition(*current_, catalogue_, type);
  if (at) {
    definition.viewX = at->x;
    definition.viewY = at->y;
  }
  // A given position is used as is; without one, define places the handler at a free spot of the
  // visible canvas.
  define(*current_, definition, !at);
}

// Each group submenu gets a callback that captures at, so the chosen handler lands where the
// context menu was opened. The caller owns the returned menu.
wxMenu* AnalysisPlanner::addHandlerMenu(wxPoint at) {
  auto* menu = new wxMenu;
  for (const GroupMenuCommand& group : kGroupMenuCommands)
    menu->AppendSubMenu(
        buildGroupMenu(catalogue_.group(group.group), factory_,
                       [this, at](int type) { CallAfter([this, type, at] { newHandler(type, at); }); }),
        group.tooltip);
  return menu;
}

void AnalysisPlanner::editHandler(AnalysisPlannerPanel& panel, ZarnHandler& handler) {
  HandlerDefinition definition(panel, handler);
  define(panel, definition);
}

// Cancelling the dialog changes nothing. The idle check is made after the dialog closes, so it
// reflects the plan when the definition is applied. accept and the optional placement are recorded
// as one history step, so one undo removes both; if either throws, the error is shown and nothing
// is selected.
void AnalysisPlanner::define(AnalysisPlannerPanel& panel, HandlerDefinition& definition, bool atFreeSpot) {
  frmHandlerDefinition dialog(wxGetTopLevelParent(this), definition);
  if (dialog.ShowModal() != wxID_OK) return;
  if (!panel.isIdle()) {
    panel.status(L"The plan is running or paused: stop it before defining a handler.");
    return;
  }
  ZarnHandler* defined = nullptr;
  try {
    panel.editor().history().record([&] {
      defined = &definition.accept();
      if (atFreeSpot) panel.placeAtFreeSpot(*defined);
    });
  } catch (const std::exception& error) {
    showError(toWide(error.what()));
    return;
  }
  // Selection happens outside the recorded step, after accept has succeeded.
  panel.editor().select(*defined);
}

// The static cast holds because createPlan is the only place that adds pages, and each one it adds
// is an AnalysisPlannerPanel.
std::vector<AnalysisPlannerPanel*> AnalysisPlanner::panels() const {
  std::vector<AnalysisPlannerPanel*> result;
  for (size_t i = 0; i < notebook_->GetPageCount(); ++i)
    result.push_back(static_cast<AnalysisPlannerPanel*>(notebook_->GetPage(i)));
  return result;
}

// Notebook or placeholder visibility follows the page count, not panel, so a null panel with tabs
// left still shows the notebook.
void AnalysisPlanner::activatePlan(AnalysisPlannerPanel* panel) {
  const bool any = notebook_->GetPageCount() > 0;
  notebook_->Show(any);
  placeholder_->Show(!any);
  nameField_->Enable(panel != nullptr);
  descriptionField_->Enable(panel != nullptr);
  if (panel) {
    const int page = notebook_->GetPageIndex(panel);
    if (page != wxNOT_FOUND && notebook_->GetSelection() != page) notebook_->SetSelection(page);
    nameField_->ChangeValue(panel->name);
    descriptionField_->ChangeValue(panel->description);
    // activate runs only when the panel becomes current, which needs current_ to still hold the
    // previous panel here.
    if (current_ != panel) panel->activate();
  } else {
    nameField_->ChangeValue("");
    descriptionField_->ChangeValue("");
  }
  current_ = panel;
  Layout();
  // The window is told on every call, including with null when the last plan has gone.
  window_.showPlanState(panel);
}

void AnalysisPlanner::closeCurrent() {
  if (current_) closePlan(*current_);
}

void AnalysisPlanner::showError(const std::wstring& message) { window_.showError(message); }

// The label is the title plus '*' when modified, and it is set only if it differs. A refresh of
// the panes goes through only for the current panel; statePending_ lets one CallAfter through per
// burst, and that call shows whichever plan is current when it runs.
void AnalysisPlanner::planChanged(AnalysisPlannerPanel& panel) {
  const int page = notebook_->GetPageIndex(&panel);
  if (page != wxNOT_FOUND && notebook_->GetPageText(page) != panel.tabLabel())
    notebook_->SetPageText(page, panel.tabLabel());
  if (&panel == current_ && !statePending_) {
    statePending_ = true;  // one refresh of the panes for a burst of changes
    CallAfter([this] {
      statePending_ = false;
      window_.showPlanState(current_);
    });
  }
}

// Start on a running timer would restart its interval, so a second run leaves it alone.
void AnalysisPlanner::runStarted() {
  if (!runTimer_.IsRunning()) runTimer_.Start(kRunRefreshMs);
}

// A plan counts when it is not idle; the planner's messages treat paused as not idle too, while
// onIdle steps only panels where isRunning holds.
bool AnalysisPlanner::anyRunWorking() const {
  for (AnalysisPlannerPanel* panel : panels())
    if (!panel->isIdle()) return true;
  return false;
}

// Applied to every open panel; createPlan gives new panels the stored flag.
void AnalysisPlanner::setRunOnChange(bool on) {
  runOnChange_ = on;
  for (AnalysisPlannerPanel* panel : panels()) panel->runOnChange().setEnabled(on);
}

// Each idle pass first lets every panel's run-on-change act, then steps only the running panels.
// runSlice gets about kSliceMs (30 ms) across all of them; a true result means work remains, and
// RequestMore keeps idle events coming without waiting for input. With nothing running no more are
// requested, so idle time resumes on the next event, such as requestRepaint's wxWakeUpIdle.
void AnalysisPlanner::onIdle(wxIdleEvent& event) {
  std::vector<ZarnExecutionManager*> running;
  for (AnalysisPlannerPanel* panel : panels()) {
    panel->runOnChange().act();
    if (panel->isRunning()) running.push_back(panel);
  }
  if (running.empty()) return;
  if (driver_.runSlice(running, kSliceMs)) event.RequestMore();
}

// Every 400 ms, repaints only the panels that are not idle and refreshes the window's view of the
// current plan. Once every plan is idle the timer stops, and each panel is repainted one last time
// so the final states show.
void AnalysisPlanner::onRunTimer(wxTimerEvent& /*event*/) {
  for (AnalysisPlannerPanel* panel : panels())
    if (!panel->isIdle()) panel->Refresh();
  window_.showPlanState(current_);
  if (!anyRunWorking()) {
    runTimer_.Stop();
    for (AnalysisPlannerPanel* panel : panels()) panel->Refresh();
  }
}

void AnalysisPlanner::onPageChanged(wxAuiNotebookEvent& event) {
  const int page = event.GetSelection();
  // The selection can be wxNOT_FOUND, in which case the current plan stays as it is.
  if (page != wxNOT_FOUND) activatePlan(static_cast<AnalysisPlannerPanel*>(notebook_->GetPage(page)));
}

void AnalysisPlanner::onPageClose(wxAuiNotebookEvent& event) {
  event.Veto();  // the page goes only after the question about unsaved changes
  // The panel is taken now but closed later; the deferred call checks that it is still among the
  // pages, because it may have been closed in the meantime.
  auto* panel = static_cast<AnalysisPlannerPanel*>(notebook_->GetPage(event.GetSelection()));
  CallAfter([this, panel] {
    const auto open = panels();
    if (std::find(open.begin(), open.end(), panel) != open.end()) closePlan(*panel);
  });
}

// Shows or hides the description, swaps the button's picture to match and lays the bar out again.
void AnalysisPlanner::toggleDescription() {
  const bool show = !descriptionField_->IsShown();
  descriptionField_->Show(show);
  describeButton_->SetBitmap(graphicsBitmap(show ? "Hide.png" : "Show.png"));
  Layout();
}

void AnalysisPlanner::newPlan() {
  // An empty path makes createPlan skip reading, so the new tab starts empty.
  auto* panel = static_cast<AnalysisPlannerPanel*>(createPlan(L""));
  adopt(*panel);
}

// Several files can be chosen, and all of them are passed to openPlans together.
void AnalysisPlanner::openPlanDialog() {
  wxFileDialog dialog(this, "Choose a Zarnex Analysis Plan file", "", "", "Analysis Plan (*.xap)|*.xap",
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE);
  if (dialog.ShowModal() != wxID_OK) return;
  wxArrayString paths;
  dialog.GetPaths(paths);
  std::vector<std::wstring> files;
  for (const wxString& path : paths) files.push_back(path.ToStdWstring());
  openPlans(files);
}

// The panel starts with the current run-on-change setting. If reading fails, the half-built panel
// is destroyed and the error rethrown before it becomes a page or a recent file, so no empty tab
// is left. fitWhenShown leaves fitting to the first paint, when the drawing's bounds are known.
// The new page is selected and made current.
AnalysisPlan* AnalysisPlanner::createPlan(const std::wstring& path) {
  auto* panel = new AnalysisPlannerPanel(notebook_, *this, factory_);
  panel->runOnChange().setEnabled(runOnChange_);
  if (!path.empty()) {
    try {
      panel->readPlan(path);
      panel->fitWhenShown();
    } catch (...) {
      panel->Destroy();
      throw;
    }
    window_.noteRecentFile(path);
  }
  notebook_->AddPage(panel, panel->tabLabel(), true);
  activatePlan(panel);
  return panel;
}

// The dynamic cast yields null for a plan that is not a panel, which activatePlan treats as no
// plan.
void AnalysisPlanner::showPlan(AnalysisPlan& plan) { activatePlan(dynamic_cast<AnalysisPlannerPanel*>(&plan)); }

// A plan that is not idle is sent a stop event first. current_ is cleared before the page is
// deleted, so activatePlan never compares against the destroyed panel and activates whichever page
// the notebook selects next, or none.
void AnalysisPlanner::destroyPlan(AnalysisPlan& plan) {
  auto* panel = dynamic_cast<AnalysisPlannerPanel*>(&plan);
  if (!panel->isIdle()) panel->postEvent(EVENT_STOP);
  if (current_ == panel) current_ = nullptr;
  notebook_->DeletePage(notebook_->GetPageIndex(panel));
  const int page = notebook_->GetSelection();
  activatePlan(page == wxNOT_FOUND ? nullptr : static_cast<AnalysisPlannerPanel*>(notebook_->GetPage(page)));
}

// A single plan is named in a sentence; several are counted and listed, one title per line, e.g.
// "3 analysis plans have unsaved changes:" followed by three titles. Any answer other than Save or
// Discard, such as closing the dialog, counts as Cancel.
UnsavedAnswer AnalysisPlanner::askUnsaved(const std::vector<AnalysisPlan*>& modified) {
  wxString message;
  if (modified.size() == 1) {
    message = "The analysis plan \"" + wxString(modified.front()->tabTitle()) + "\" has unsaved changes.";
  } else {
    message = wxString::Format("%zu analysis plans have unsaved changes:", modified.size());
    for (const AnalysisPlan* plan : modified) message += "\n  " + wxString(plan->tabTitle());
  }
  wxMessageDialog dialog(this, message + "\n\nSave the changes before closing?", "Unsaved changes",
                         wxYES_NO | wxCANCEL | wxICON_QUESTION);
  dialog.SetYesNoCancelLabels("&Save", "&Discard", "&Cancel");
  switch (dialog.ShowModal()) {
    case wxID_YES: return UnsavedAnswer::SAVE;
    case wxID_NO: return UnsavedAnswer::DISCARD;
    default: return UnsavedAnswer::CANCEL;
  }
}

// Saving goes through the panel, which asks for a file when the plan has no path yet.
bool AnalysisPlanner::savePlan(AnalysisPlan& plan) { return dynamic_cast<AnalysisPlannerPanel&>(plan).save(); }

void AnalysisPlanner::showProject(const std::vector<ProjectPlan>& listed) { window_.showProject(listed); }
