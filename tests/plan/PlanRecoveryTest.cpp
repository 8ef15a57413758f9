/*
 * Tests PlanRecovery, which keeps copies of modified plans in a session folder under a recovery
 * folder. Each update mirrors the plans passed to it: every modified plan gets plan-N.xap with its
 * text and plan-N.path with its file path. Files of plans that are no longer modified, or no
 * longer passed, are removed, leaving only the session's lock. A session whose process ended
 * without a normal end is offered to a later PlanRecovery as leftovers, while a session still held
 * by a running object is not. defaultFolder derives the folder from XDG_CACHE_HOME or HOME.
 */
#include "plan/PlanRecovery.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "framework/HandlerFactory.h"
#include "model/TextConversion.h"
#include "plan/AnalysisPlan.h"
#include "tests/TempDir.h"
#include "tests/WriteTrouble.h"

namespace {

namespace fs = std::filesystem;

// A modified plan named name, with path as its file.
std::unique_ptr<AnalysisPlan> modifiedPlan(const HandlerFactory& factory, const std::wstring& name,
                                           const std::wstring& path) {
  // Marking the plan modified is what makes update keep a copy of it.
  auto plan = std::make_unique<AnalysisPlan>(factory);
  plan->name = name;
  plan->path = path;
  plan->setModified(true);
  return plan;
}

class PlanRecoveryTest : public ::testing::Test {
 protected:
  // The recovery folder lies inside the test's temporary directory, so each test starts with no
  // sessions.
  std::string folder() const { return dir.path("recovery"); }

  TempDir dir;
  HandlerFactory factory{{}};
};

TEST_F(PlanRecoveryTest, KeepsACopyOfEachModifiedPlanUntilItIsSavedOrClosed) {
  PlanRecovery recovery(folder());
  ASSERT_TRUE(recovery.working());
  auto unnamed = modifiedPlan(factory, L"first", L"");
  auto named = modifiedPlan(factory, L"second", L"/plans/b.xap");
  AnalysisPlan saved(factory);
  const std::string session = recovery.sessionFolder();
  // Reads the copy at a given number; here 1 and 2 follow the order of the two modified plans
  // passed to update.
  auto copyOf = [&](int number) { return readWholeFile(session + "/plan-" + std::to_string(number) + ".xap"); };

  recovery.update({unnamed.get(), named.get(), &saved});
  // The unmodified plan saved gets no files, and the lock file marks the session as in use.
  EXPECT_EQ(fileNames(session), "lock plan-1.path plan-1.xap plan-2.path plan-2.xap");
  EXPECT_EQ(copyOf(1), unnamed->planText());
  EXPECT_EQ(readWholeFile(session + "/plan-2.path"), "/plans/b.xap");

  unnamed->description = L"an edit";
  recovery.update({unnamed.get(), named.get(), &saved});
  // A later update rewrites the copy with the plan's current text.
  EXPECT_NE(copyOf(1).find("an edit"), std::string::npos);

  named->setModified(false);  // saved
  recovery.update({unnamed.get(), named.get(), &saved});
  EXPECT_EQ(fileNames(session), "lock plan-1.path plan-1.xap");

  // A list without the unnamed plan removes its files, as closing it would.
  recovery.update({named.get(), &saved});  // the unnamed plan closed without saving
  EXPECT_EQ(fileNames(session), "lock");
}

TEST_F(PlanRecoveryTest, ASessionThatDidNotEndLeavesItsPlansToTheNextStart) {
  PlanRecovery running(folder());  // another program, still running
  auto other = modifiedPlan(factory, L"other", L"/plans/other.xap");
  running.update({other.get()});

  // The child builds its own session and leaves through _exit, which skips its PlanRecovery
  // destructor, so its session is left as if the program had been killed.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {  // a program that is killed with two modified plans
    PlanRecovery crashing(folder());
    auto unnamed = modifiedPlan(factory, L"first", L"");
    auto named = modifiedPlan(factory, L"second", L"/plans/b.xap");
    crashing.update({unnamed.get(), named.get()});
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);

  // std::optional lets the test end this session at a chosen point with reset.
  std::optional<PlanRecovery> next(std::in_place, folder());
  const std::vector<RecoveredPlan> left = next->leftovers();
  // Only the child's two plans are offered; the session of running, still held, is not.
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].path, L"");
  EXPECT_EQ(left[1].path, L"/plans/b.xap");
  AnalysisPlan read(factory);
  read.readPlan(left[1].copy);
  EXPECT_EQ(read.name, L"second");

  // A program that starts meanwhile finds the sessions taken.
  EXPECT_TRUE(PlanRecovery(folder()).leftovers().empty());

  // Discarding empties the list and deletes the copy files from disk.
  next->discardLeftovers();
  EXPECT_TRUE(next->leftovers().empty());
  EXPECT_FALSE(fs::exists(toNarrow(left[0].copy)));
  next.reset();  // a normal end leaves nothing
  EXPECT_TRUE(PlanRecovery(folder()).leftovers().empty());
  EXPECT_TRUE(fs::exists(running.sessionFolder() + "/plan-1.xap")) << "the running program's copy stays";
}

TEST(PlanRecovery, FolderInTheUserCache) {
  struct Row {
    const char* xdg;  // null: unset
    const char* home;
    std::string folder;
  } rows[] = {
      {"/tmp/cache", "/home/u", "/tmp/cache/net.Zarnex/recovery"},
      {nullptr, "/home/u", "/home/u/.cache/net.Zarnex/recovery"},
      {"relative/cache", "/home/u", "/home/u/.cache/net.Zarnex/recovery"},
      {nullptr, nullptr, ""},
  };
  // Both variables are copied before the rows and restored after them, because a later setenv can
  // invalidate the pointers that getenv returned.
  const char* savedXdg = std::getenv("XDG_CACHE_HOME");
  const char* savedHome = std::getenv("HOME");
  const std::string xdgValue = savedXdg ? savedXdg : "", homeValue = savedHome ? savedHome : "";
  auto set = [](const char* name, const char* value) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  };
  // An absolute XDG_CACHE_HOME is used as the cache, a relative one is ignored in favour of
  // HOME/.cache, and with neither variable set the folder is empty.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.folder);
    set("XDG_CACHE_HOME", row.xdg);
    set("HOME", row.home);
    EXPECT_EQ(PlanRecovery::defaultFolder(), row.folder);
  }
  set("XDG_CACHE_HOME", savedXdg ? xdgValue.c_str() : nullptr);
  set("HOME", savedHome ? homeValue.c_str() : nullptr);
}

}  // namespace
