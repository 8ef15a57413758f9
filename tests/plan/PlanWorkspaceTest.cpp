/*
 * Tests PlanWorkspace, which keeps the list of open plans and the rules for opening, closing,
 * restoring and listing them in a project. RecordingWorkspace overrides the window-facing hooks
 * and logs each request as a line of text. The tests compare these logs with the order the
 * workspace must keep: a project file is read before any question, and the unsaved-changes
 * question comes before any close. A chosen save runs before the close, a failed save keeps the
 * plan, and a file that is open already is shown rather than read again. The last test checks the
 * modified mark of AnalysisPlan itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/HandlerFactory.h"
#include "io/ProjectFile.h"
#include "model/Exceptions.h"
#include "model/TextConversion.h"
#include "plan/AnalysisPlan.h"
#include "plan/PlanWorkspace.h"
#include "framework/Stream.h"
#include "tests/TempDir.h"
#include "tests/support/TestHandlers.h"

namespace {

// A workspace whose window is a log of what it was asked to do.
class RecordingWorkspace : public PlanWorkspace {
 public:
  // Every question about unsaved plans gets this answer; by default it cancels.
  UnsavedAnswer answer = UnsavedAnswer::CANCEL;
  // The result savePlan reports, so a test can make saving fail.
  bool saveSucceeds = true;
  std::vector<std::string> log;

  // Adds a plan with no file, owned here, and hands it to the workspace through adopt.
  AnalysisPlan* newPlan() {
    owned_.push_back(std::make_unique<AnalysisPlan>(factory_));
    adopt(*owned_.back());
    return owned_.back().get();
  }

 protected:
  // If readPlan fails, nothing is logged or kept here, so the log shows only the error line the
  // workspace writes for that file.
  AnalysisPlan* createPlan(const std::wstring& path) override {
    auto plan = std::make_unique<AnalysisPlan>(factory_);
    plan->readPlan(path);
    log.push_back("open " + toNarrow(plan->tabTitle()));
    // The plans stay owned here, so they stay alive after destroyPlan, which only logs.
    owned_.push_back(std::move(plan));
    return owned_.back().get();
  }
  void showPlan(AnalysisPlan& plan) override { log.push_back("show " + toNarrow(plan.tabTitle())); }
  void destroyPlan(AnalysisPlan& plan) override { log.push_back("close " + toNarrow(plan.tabTitle())); }
  UnsavedAnswer askUnsaved(const std::vector<AnalysisPlan*>& modified) override {
    log.push_back("ask " + std::to_string(modified.size()));
    return answer;
  }
  bool savePlan(AnalysisPlan& plan) override {
    log.push_back("save " + toNarrow(plan.tabTitle()));
    return saveSucceeds;
  }
  void showProject(const std::vector<ProjectPlan>& listed) override {
    std::string items;
    // An asterisk marks a listed plan that is flagged as opened.
    for (const ProjectPlan& p : listed) items += " " + toNarrow(p.file) + (p.opened ? "*" : "");
    log.push_back("project" + items);
  }
  void showError(const std::wstring& message) override { log.push_back("error " + toNarrow(message)); }

 private:
  HandlerFactory factory_{{}};
  std::vector<std::unique_ptr<AnalysisPlan>> owned_;
};

class PlanWorkspaceTest : public ::testing::Test {
 protected:
  PlanWorkspaceTest() {
    HandlerFactory none({});
    // Three valid, empty plans are written. bad.xap is cut off so reading it fails, and the
    // project lists a, b (not opened), bad and c.
    for (const char* name : {"a.xap", "b.xap", "c.xap"}) AnalysisPlan(none).writePlan(toWide(dir.path(name)));
    dir.write("bad.xap", "<XAP><HANDLERS>");
    project = dir.write("p.zrx",
                        "<ZRX><ANALYSIS_PLAN FILE=\"a.xap\" IS_OPENED=\"1\"/>"
                        "<ANALYSIS_PLAN FILE=\"b.xap\" IS_OPENED=\"0\"/>"
                        "<ANALYSIS_PLAN FILE=\"bad.xap\" IS_OPENED=\"1\"/>"
                        "<ANALYSIS_PLAN FILE=\"c.xap\" IS_OPENED=\"1\"/></ZRX>");
  }
  // The open plan c.xap, modified.
  void openModifiedPlan() {
    workspace.openPlans({toWide(dir.path("c.xap"))});
    // Marking the last plan modified makes every later close ask first.
    workspace.plans().back()->setModified(true);
    workspace.log.clear();
  }

  TempDir dir;
  std::string project;
  RecordingWorkspace workspace;
};

TEST_F(PlanWorkspaceTest, OpeningAProjectReadsItFirstThenAsksThenReplacesThePlans) {
  openModifiedPlan();
  // A broken project throws before the workspace asks or closes anything, so the open plan
  // survives.
  EXPECT_THROW(workspace.openProject(toWide(dir.write("broken.zrx", "<ZRX"))), ZarnException);
  EXPECT_TRUE(workspace.log.empty()) << "nothing asked, nothing closed";
  ASSERT_EQ(workspace.plans().size(), 1u);

  workspace.answer = UnsavedAnswer::CANCEL;
  // Cancelling the question leaves the plan and the project list untouched.
  EXPECT_FALSE(workspace.openProject(toWide(project)));
  EXPECT_EQ(workspace.log, std::vector<std::string>{"ask 1"});
  EXPECT_EQ(workspace.plans().size(), 1u);
  EXPECT_TRUE(workspace.listed().empty());

  workspace.log.clear();
  workspace.answer = UnsavedAnswer::DISCARD;
  EXPECT_TRUE(workspace.openProject(toWide(project)));
  const std::string badPath = dir.path("bad.xap");
  // The order is: ask, close the old plan, show the new project list, then open each plan flagged
  // as opened. bad.xap reports an error while the others still open, which leaves two plans.
  EXPECT_EQ(workspace.log,
            (std::vector<std::string>{"ask 1", "close c.xap", "project a.xap* b.xap bad.xap* c.xap*", "open a.xap",
                                      "error " + badPath + ": Error: unable to parse file...", "open c.xap"}));
  EXPECT_EQ(workspace.plans().size(), 2u);
}

TEST_F(PlanWorkspaceTest, SaveAnswerSavesBeforeClosingAndAFailedSaveKeepsThePlan) {
  openModifiedPlan();
  workspace.answer = UnsavedAnswer::SAVE;
  workspace.saveSucceeds = false;
  // closeAll returns false when the save fails, and the plan stays open.
  EXPECT_FALSE(workspace.closeAll());
  EXPECT_EQ(workspace.log, (std::vector<std::string>{"ask 1", "save c.xap"}));
  EXPECT_EQ(workspace.plans().size(), 1u);

  workspace.log.clear();
  workspace.saveSucceeds = true;
  EXPECT_TRUE(workspace.closePlan(*workspace.plans().front()));
  // closePlan asks again, saves, and only closes once the save succeeds.
  EXPECT_EQ(workspace.log, (std::vector<std::string>{"ask 1", "save c.xap", "close c.xap"}));
  EXPECT_TRUE(workspace.plans().empty());
}

TEST_F(PlanWorkspaceTest, RestoredPlansOpenModifiedUnderTheirOwnNames) {
  // Each entry pairs a copy file with the path its plan had. The plan is read from the copy but
  // takes the recorded path, and an empty path gives an unnamed plan. The unreadable copy is
  // reported and skipped.
  const std::vector<RecoveredPlan> recovered = {
      {toWide(dir.path("a.xap")), L"/plans/kept.xap"},
      {toWide(dir.path("bad.xap")), L"/plans/lost.xap"},
      {toWide(dir.path("b.xap")), L""},
  };
  AnalysisPlan* last = workspace.restorePlans(recovered);
  ASSERT_EQ(workspace.plans().size(), 2u);
  EXPECT_EQ(last, workspace.plans().back());
  EXPECT_EQ(workspace.plans()[0]->path, L"/plans/kept.xap");
  EXPECT_EQ(workspace.plans()[0]->tabTitle(), L"kept.xap");
  EXPECT_EQ(workspace.plans()[1]->tabTitle(), L"Unnamed");
  // Restored plans differ from their files, so every one stays marked modified.
  for (const AnalysisPlan* plan : workspace.plans()) EXPECT_TRUE(plan->modified());
  EXPECT_EQ(workspace.log, (std::vector<std::string>{"open a.xap",
                                                     "error " + dir.path("bad.xap") + ": Error: unable to parse file...",
                                                     "open b.xap"}));
}

TEST_F(PlanWorkspaceTest, UnmodifiedPlansCloseWithoutAQuestion) {
  workspace.openPlans({toWide(dir.path("a.xap")), toWide(dir.path("b.xap"))});
  workspace.log.clear();
  EXPECT_TRUE(workspace.newProject());
  // Plans close in the reverse of their opening order without a question, since none is modified,
  // and the new project has an empty list.
  EXPECT_EQ(workspace.log, (std::vector<std::string>{"close b.xap", "close a.xap", "project"}));
}

TEST_F(PlanWorkspaceTest, AFileThatIsOpenAlreadyIsShownNotReadAgain) {
  workspace.openPlans({toWide(dir.path("a.xap")), toWide(dir.path("b.xap"))});
  workspace.log.clear();
  // The path with "/./" names the same file as a.xap, so that plan is shown instead of read. The
  // return value is the plan for the last path, here the newly read c.xap.
  AnalysisPlan* shown = workspace.openPlans({toWide(dir.root() + "/./a.xap"), toWide(dir.path("c.xap"))});
  EXPECT_EQ(workspace.log, (std::vector<std::string>{"show a.xap", "open c.xap"}));
  EXPECT_EQ(workspace.plans().size(), 3u);
  EXPECT_EQ(shown, workspace.plans().back());
  workspace.log.clear();
  // For a single path that is already open, the return value is that open plan.
  EXPECT_EQ(workspace.openPlans({toWide(dir.path("b.xap"))}), workspace.plans()[1]);
  EXPECT_EQ(workspace.log, std::vector<std::string>{"show b.xap"});
}

TEST_F(PlanWorkspaceTest, AListedPlanOpensFromTheProjectsList) {
  workspace.answer = UnsavedAnswer::DISCARD;
  ASSERT_TRUE(workspace.openProject(toWide(project)));
  workspace.log.clear();
  // Indexes follow the project's list order. Index 4 is past the four entries, so it gives nullptr
  // and logs nothing.
  ASSERT_NE(workspace.openListedPlan(1), nullptr);  // b.xap, listed but not opened
  EXPECT_NE(workspace.openListedPlan(0), nullptr);  // a.xap, open already
  EXPECT_EQ(workspace.openListedPlan(4), nullptr);
  EXPECT_EQ(workspace.log, (std::vector<std::string>{"open b.xap", "show a.xap"}));
}

TEST_F(PlanWorkspaceTest, ASavedProjectListsTheSamePlansWithTheirOpenedFlags) {
  workspace.answer = UnsavedAnswer::DISCARD;
  ASSERT_TRUE(workspace.openProject(toWide(project)));
  workspace.newPlan();  // no file: not listed
  const std::string copy = dir.path("copy.zrx");
  workspace.saveProject(toWide(copy));

  const ProjectFile saved = ProjectFile::read(toWide(copy));
  // The new plan has no file and is left out, so the four project entries remain.
  ASSERT_EQ(saved.plans.size(), 4u);
  const char* files[] = {"a.xap", "b.xap", "bad.xap", "c.xap"};
  const bool opened[] = {true, false, false, true};  // bad.xap did not open
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(toNarrow(saved.plans[i].file), files[i]);
    EXPECT_EQ(saved.plans[i].opened, opened[i]);
  }
}

TEST_F(PlanWorkspaceTest, OpenPlansOutsideTheProjectFolderAreListedWithTheirFullPath) {
  TempDir elsewhere;
  workspace.openPlans({toWide(dir.path("a.xap"))});
  const std::string path = elsewhere.path("p.zrx");
  workspace.saveProject(toWide(path));
  const ProjectFile saved = ProjectFile::read(toWide(path));
  ASSERT_EQ(saved.plans.size(), 1u);
  // A plan outside the project's folder is stored with its full path, and planPath returns that
  // path unchanged.
  EXPECT_EQ(toNarrow(saved.plans[0].file), dir.path("a.xap"));
  EXPECT_EQ(toNarrow(saved.planPath(saved.plans[0])), dir.path("a.xap"));
  EXPECT_TRUE(saved.plans[0].opened);
}

TEST(AnalysisPlanModified, EditsMarkThePlanAndReadingOrWritingClearsTheMark) {
  struct Counting : AnalysisPlan {
    using AnalysisPlan::AnalysisPlan;
    // Counts notifications, so the test can see that setting the same mark twice notifies only
    // once.
    void modifiedChanged() override { ++changes; }
    int changes = 0;
  };
  HandlerFactory none({});
  TempDir dir;
  Counting plan(none);
  EXPECT_FALSE(plan.modified());
  plan.setModified(true);
  plan.setModified(true);
  EXPECT_EQ(plan.changes, 1);
  // Writing clears the mark and notifies a second time.
  plan.writePlan(toWide(dir.path("p.xap")));
  EXPECT_FALSE(plan.modified());
  EXPECT_EQ(plan.changes, 2);
  Counting read(none);
  read.readPlan(toWide(dir.path("p.xap")));
  // A plan read from a file starts unmodified.
  EXPECT_FALSE(read.modified());

  auto* source = new testing_handlers::Source(&read);
  auto* sink = new testing_handlers::Sink(&read);
  read.registerHandler(source);
  read.registerHandler(sink);
  // Connecting, disconnecting and removing a handler each mark the plan. The mark is cleared
  // between the steps, so each step is seen on its own.
  Stream* stream = read.connect(std::make_unique<Stream>(&read), source, sink, 0, 0);
  EXPECT_TRUE(read.modified());
  read.setModified(false);
  read.disconnect(stream);
  EXPECT_TRUE(read.modified());
  read.setModified(false);
  read.removeHandler(sink);
  EXPECT_TRUE(read.modified());
}

}  // namespace
