/*
 * Checks the shipped examples folder. Each .xap plan read and written again by AnalysisPlan must
 * come out byte for byte unchanged. The examples project file must list exactly the shipped plans,
 * each present at the path the project resolves for it, and mark its first plan as opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "handlers/HandlerRegistry.h"
#include "io/ProjectFile.h"
#include "model/TextConversion.h"
#include "plan/AnalysisPlan.h"
#include "tests/TempDir.h"

namespace fs = std::filesystem;

// The shipped plans are in the form the plan writer gives them.
TEST(Examples, PlansRewriteToTheSameBytes) {
  TempDir dir;
  int plans = 0;
  for (const auto& entry : fs::directory_iterator(ZARNEX_SOURCE_DIR "/examples")) {
    if (entry.path().extension() != ".xap") continue;
    ++plans;
    SCOPED_TRACE(entry.path().filename().string());
    AnalysisPlan plan(handlerRegistry());
    plan.readPlan(toWide(entry.path().string()));
    // Every plan is written to the same temporary file, which each pass overwrites before it is
    // compared.
    plan.writePlan(toWide(dir.path("rewritten.xap")));
    EXPECT_EQ(readWholeFile(dir.path("rewritten.xap")), readWholeFile(entry.path().string()));
  }
  // Keeps an empty or misplaced examples folder from passing with no plan checked.
  EXPECT_GE(plans, 1);
}

TEST(Examples, ProjectListsEveryPlan) {
  ProjectFile project = ProjectFile::read(toWide(ZARNEX_SOURCE_DIR "/examples/examples.zrx"));
  std::set<std::string> listed, shipped;
  for (const ProjectPlan& plan : project.plans) {
    SCOPED_TRACE(toNarrow(plan.file));
    // planPath gives the path the project resolves for the listed file, which must exist.
    EXPECT_TRUE(fs::exists(toNarrow(project.planPath(plan))));
    listed.insert(toNarrow(plan.file));
  }
  for (const auto& entry : fs::directory_iterator(ZARNEX_SOURCE_DIR "/examples"))
    if (entry.path().extension() == ".xap") shipped.insert(entry.path().filename().string());
  EXPECT_EQ(listed, shipped);
  // ASSERT rather than EXPECT, since index 0 is read next.
  ASSERT_FALSE(project.plans.empty());
  EXPECT_TRUE(project.plans[0].opened);
}
