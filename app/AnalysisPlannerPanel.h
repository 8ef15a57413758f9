#pragma once
#include <wx/timer.h>

#include <map>
#include <string>
#include <vector>

#include "app/ContextPanel.h"
#include "app/HoverInfo.h"
#include "app/PlanPainter.h"
#include "app/WindowTextMeasure.h"
#include "framework/ProgressReporter.h"
#include "plan/AnalysisPlan.h"
#include "plan/PlanStatusText.h"
#include "plan/PlannerEditor.h"
#include "plan/PlannerView.h"
#include "plan/PlannerZoom.h"
#include "plan/RunOnChange.h"

class AnalysisPlanner;

// One plan tab of the analysis planner: the plan's execution manager and the
// surface that paints its boxes and streams. Run, Pause and Stop come from
// the main window's plan commands; the planner drives the steps of a run from
// idle time. Log lines go to the Output pane; the progress of long work and
// the run's elapsed time go to the status bar; each box shows its handler's
// run state, and a failed box tells its failure as its tooltip.
//
// Mouse, wheel and keys go to the plan's editor, and a 10 ms timer ticks it
// while the pointer is over the panel or it has keys or events pending.
class AnalysisPlannerPanel : public ContextPanel,
                             public AnalysisPlan,
                             public ProgressReporter,
                             public PlannerView {
 public:
  AnalysisPlannerPanel(wxWindow* parent, AnalysisPlanner& planner, const HandlerFactory& factory);
  ~AnalysisPlannerPanel() override;

  // Plan commands: 1033 save, 1034 save as, 1040 run or resume, 1041 pause, 1042 stop.
  void command(ContextRegistry& registry, int commandId) override;
  // Saves to the plan's file, or asks for one when it has none; false when
  // cancelled or failed (the failure is shown).
  bool save();
  bool saveAs();

  // The tab's title: the plan file's name, or "Unnamed"; "*" when modified.
  wxString tabLabel() const;
  // What the status bar shows about this plan: its run, how the last one
  // ended, a notice.
  wxString runStatusText() const;

  // Execution manager notifications. A parameter the user changed repaints
  // the plan soon and, with Run on Change on, runs what became obsolete.
  void log(const std::wstring& message) override;
  void requestRepaint() override;
  void repaintNow() override;
  void streamChanged(Stream& stream) override;
  void registerStream(Stream* stream) override;
  bool disconnect(Stream* stream) override;
  void clear() override;
  void removeHandler(ZarnHandler* handler) override;
  void handlerFinished(ZarnHandler& handler, const std::wstring& message) override;
  void beginAnalysis(int* event) override;
  // The handler's box turns red with the reason as its tooltip.
  void staticCheckFailed(ZarnHandler& handler, const std::wstring& reason) override;
  void modifiedChanged() override;
  void report(const ZarnHandler& handler, const std::wstring& text, std::optional<double> fraction) override;

  // The editor's view.
  void repaint() override { Refresh(); }
  void showInfo(const std::wstring& text, int x, int y) override;
  void hideInfo() override;
  void status(const std::wstring& text) override;

  const PlannerEditor& editor() const { return editor_; }
  PlannerEditor& editor() { return editor_; }
  void editHandler(ZarnHandler& handler) override;
  void handlersReplaced() override;

  // Moves a new handler's box to a free spot of the visible canvas.
  void placeAtFreeSpot(ZarnHandler& handler);
  // The state the handler's box shows.
  HandlerRunState stateOf(const ZarnHandler& handler) const;

  // Magnification: the whole plan in the window (Ctrl+0), or 1:1 (Ctrl+1);
  // Ctrl+wheel zooms about the pointer.
  void fitToWindow();
  void actualSize();
  // Once the plan is first painted: fits it into the window when it is larger.
  void fitWhenShown() { fitPending_ = true; }
  double zoomFactor() const { return zoom_; }

  RunOnChange& runOnChange() { return runOnChange_; }

 private:
  // Structure files dropped on the plan become loaders at the drop point,
  // side by side (not while it runs); plans and projects open.
  void dropFiles(wxPoint pixel, const std::vector<std::wstring>& paths);
  void onPaint(wxPaintEvent& event);
  void onScroll(wxScrollWinEvent& event);
  void onMouse(wxMouseEvent& event);
  void onKey(wxKeyEvent& event);
  // A right click without motion: the box's menu (edit, delete, run from
  // here) or the workspace's (add a handler there, fit, actual size).
  void showContextMenu(wxPoint pixel);
  void onEditorTick(wxTimerEvent& event);
  // Ticks the editor every 10 ms unless the timer runs already.
  void wakeEditor();
  void updateScrollBars(const BoundingBox& bounds);
  PlannerZoom zoom() const { return {zoom_, offsetX, offsetY}; }
  void setZoom(const PlannerZoom& zoom);
  // A window pixel in the coordinates the editor and the plan use (as at 1:1).
  wxPoint unzoomed(wxPoint pixel) const;
  // The client size in those coordinates.
  wxSize unzoomedClientSize() const;
  // "handler N \"TITLE\": " and the failure text or run state of the box
  // under the pointer, as tooltip.
  void updateToolTip(wxPoint pointer);
  // Hides the Info window and the tooltip: what they told may be gone.
  void forgetHoverTexts();

  AnalysisPlanner& planner_;
  wxTimer repaintTimer_;
  wxTimer editorTimer_;
  HoverInfo* info_;  // a child window
  WindowTextMeasure measure_;
  PlannerEditor editor_;
  PlanPainter painter_;
  BoundingBox bounds_;
  std::map<const ZarnHandler*, std::wstring> failures_;
  const ZarnHandler* working_ = nullptr;  // the handler that last reported progress in this run
  std::wstring progress_;
  PlanStatusText statusText_;
  long long workStartMs_ = 0;  // when working_ began to report
  wxString toolTip_;
  wxPoint rightPress_;
  double zoom_ = 1.0;
  bool fitPending_ = false;
  RunOnChange runOnChange_{*this};
};
