/*
 * Drives an export without dialogs. start opens the plan and sends the Run command, and then a 50
 * ms timer polls until every planner panel is idle. The poll then checks that the run reported
 * completion, waits for the first network view to have an OpenGL context, and writes the PNG.
 * appendPlanOutput watches the run's output lines to set completed_. Every end goes through
 * exportView or fail: both stop the timer, and ended_ keeps fail from reporting after the export
 * has already ended.
 */
#include "app/PngExportForm.h"

#include <cstdio>

#include "app/AnalysisPlanner.h"
#include "app/AnalysisPlannerPanel.h"
#include "app/GLCanvasIntermediatePanel.h"
#include "app/NetworkViewCanvas.h"
#include "model/TextConversion.h"

namespace {
// The same id as the Run Algorithm tool in the tool table, so this menu event starts the plan's
// run.
constexpr int kRunCommand = 1040;
// With the 50 ms poll, 200 tries give the view about ten seconds to get its context.
constexpr int kGLTries = 200;

// The first network view among window's descendants, in window order.
GLCanvasIntermediatePanel* firstView(wxWindow* window) {
  // Depth first: a child is checked before its own descendants, and then its later siblings
  // follow.
  for (wxWindow* child : window->GetChildren()) {
    if (auto* view = dynamic_cast<GLCanvasIntermediatePanel*>(child)) return view;
    if (GLCanvasIntermediatePanel* view = firstView(child)) return view;
  }
  return nullptr;
}
}  // namespace

PngExportForm::PngExportForm(const HandlerFactory& factory, std::wstring plan, std::wstring png, wxSize size,
                             std::function<void(int)> finished)
    : mainForm(factory),
      plan_(std::move(plan)),
      png_(std::move(png)),
      size_(size),
      finished_(std::move(finished)),
      poll_(this) {
  Bind(wxEVT_TIMER, &PngExportForm::onPoll, this, poll_.GetId());
}

void PngExportForm::start() {
  if (!planner().openPlans({plan_})) return fail("The plan " + toNarrow(plan_) + " could not be opened.");
  wxCommandEvent run(wxEVT_MENU, kRunCommand);
  ProcessWindowEvent(run);
  poll_.Start(50);
}

void PngExportForm::appendPlanOutput(const void* plan, const std::wstring& name, const std::wstring& text) {
  mainForm::appendPlanOutput(plan, name, text);
  // A new run clears the flag, so only a completion line after the latest start counts.
  if (text.rfind(L"Performing Analysis:", 0) == 0) completed_ = false;
  if (text.rfind(L"Analysis completed in ", 0) == 0) completed_ = true;
}

void PngExportForm::showError(const std::wstring& message) {
  appendOutput(message + L"\n");
  std::fprintf(stderr, "%s\n", toNarrow(message).c_str());
}

void PngExportForm::onPoll(wxTimerEvent&) {
  for (AnalysisPlannerPanel* panel : planner().panels())
    if (!panel->isIdle()) return;
  // A run that went idle without printing its completion line, such as a stopped or failed one,
  // ends here.
  if (!completed_) return fail("The plan " + toNarrow(plan_) + " did not complete.");
  GLCanvasIntermediatePanel* view = firstView(this);
  if (!view) return fail("The plan " + toNarrow(plan_) + " shows no network view.");
  // The view's window may need a few passes of the event loop to be shown.
  if (!view->canvas().ensureGL()) {
    // Reports only on exactly the 200th failed try; fail stops the timer, so no later poll counts
    // on.
    if (++glTries_ == kGLTries) fail("The network view has no OpenGL context.");
    return;
  }
  exportView(view->canvas());
}

void PngExportForm::exportView(NetworkViewCanvas& canvas) {
  poll_.Stop();
  if (!canvas.exportPng(png_, size_)) return fail("The view could not be written to " + toNarrow(png_) + ".");
  std::printf("View written to %s (%d x %d)\n", toNarrow(png_).c_str(), size_.x, size_.y);
  std::fflush(stdout);
  ended_ = true;
  finished_(0);
}

void PngExportForm::fail(const std::string& reason) {
  poll_.Stop();
  if (ended_) return;
  ended_ = true;
  std::fprintf(stderr, "zarnex: %s\n", reason.c_str());
  finished_(1);
}
