// The status bar and the boxes of the main window tell how a run went: a plan
// that fails its static check, a run that completes or is stopped, a refusal
// while a plan runs, and nothing once it is no longer true.
#include <gtest/gtest.h>
#include <wx/app.h>

#include <string>

#include "app/AnalysisPlanner.h"
#include "app/AnalysisPlannerPanel.h"
#include "app/ToolTable.h"
#include "app/mainForm.h"
#include "tests/app/MainWindowTest.h"
#include "handlers/HandlerRegistry.h"
#include "model/TextConversion.h"
#include "tests/TempDir.h"

namespace {

class PlanStatusBarTest : public MainWindowTest<PlainMainForm> {
 protected:
  // Handles the events the command queued before the test checks the window.
  void command(int id) {
    MainWindowTest::command(id);
    wxTheApp->ProcessPendingEvents();
  }
  void idle(int passes) {
    for (int pass = 0; pass < passes; ++pass) wxTheApp->ProcessIdle();
  }
  void runToIdle() {
    // At most 2000 idle passes, so a plan that never turns idle ends the loop rather than the test
    // run.
    for (int pass = 0; pass < 2000 && !frame->planner().current()->isIdle(); ++pass) wxTheApp->ProcessIdle();
  }
  std::string status() {
    // Refreshes the status bar from the current plan first; its third field holds the plan state.
    frame->showPlanState(frame->planner().current());
    return frame->GetStatusBar()->GetStatusText(2).ToStdString();
  }
  // Wraps the given handler elements in an otherwise empty plan file.
  AnalysisPlannerPanel& open(const std::string& name, const std::string& handlers) {
    frame->openFiles({toWide(dir.write(name, "<XAP version=\"1.0\"><HANDLERS>" + handlers +
                                                 "</HANDLERS><STREAMS/></XAP>"))});
    return *frame->planner().current();
  }

  TempDir dir;
};

TEST_F(PlanStatusBarTest, AFailedStaticCheckTurnsTheHandlerRedAndSaysWhyTheRunDidNotStart) {
  AnalysisPlannerPanel& panel =
      open("missing.xap",
           "<HANDLER INDEX=\"1\" TYPE=\"17\" DESCRIPTION=\"Karate\"><CONTEXT><PATH><OBJECT TYPE=\"18\" "
           "VALUE=\"bad.net\"/></PATH><TYPE><OBJECT TYPE=\"21\" VALUE=\"1\"/></TYPE></CONTEXT></HANDLER>");
  // The static check fails before the run starts, so the plan is already idle and the handler is
  // marked FAILED.
  command(1040);
  ASSERT_TRUE(panel.isIdle());
  EXPECT_EQ(panel.stateOf(*panel.handlers().at(1)), HandlerRunState::FAILED);
  // The message reads: the file name, "Not started", the handler index and description, then the
  // reason.
  EXPECT_EQ(status(), "missing.xap: Not started: handler 1 \"Karate\": File not found: \"bad.net\"");
}

TEST_F(PlanStatusBarTest, TheEndOfARunShowsUntilItIsNoLongerTrue) {
  AnalysisPlannerPanel& panel = open("endless.xap", "<HANDLER INDEX=\"1\" TYPE=\"3\" DESCRIPTION=\"DFS\"/>");
  command(1040);
  idle(3);
  ASSERT_TRUE(panel.isRunning());
  // After three idle passes the plan is still running, and the status starts with the file name
  // and "Running ".
  EXPECT_EQ(status().rfind("endless.xap: Running ", 0), 0u) << status();
  panel.status(L"The plan is running or paused: stop it before deleting.");
  EXPECT_NE(status().find("stop it before deleting"), std::string::npos) << status();
  command(1042);
  EXPECT_EQ(status(), "endless.xap: Stopped") << "the refusal ended with the run";

  open("empty.xap", "");
  command(1040);
  runToIdle();
  EXPECT_EQ(status(), "empty.xap: Completed in 0.00 s");
  // With no current plan left, the status field is empty.
  command(ID_NEW_PROJECT);
  EXPECT_EQ(frame->planner().current(), nullptr);
  EXPECT_EQ(status(), "");
}

}  // namespace
