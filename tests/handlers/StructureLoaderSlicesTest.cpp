// A loader reading a file too large for one execution step: it reports the
// bytes read, a stopped load publishes nothing, and a load to the end publishes
// the network of one uninterrupted reading.
#include <gtest/gtest.h>

#include <string>

#include "PlanHarness.h"
#include "framework/ProgressText.h"
#include "handlers/structure/ZarnStructureLoader.h"
#include "io/StructureReader.h"
#include "tests/TempDir.h"
#include "tests/io/StructureText.h"
#include "tests/support/RecordingProgress.h"

namespace {

using StructureLoaderSlices = PlanTest;

// The expected description comes from reading the whole file in one readStructure call, so the
// sliced load must produce the same network.
TEST_F(StructureLoaderSlices, StoppedLoadPublishesNothingAndAFullLoadMatchesOneReading) {
  TempDir dir;
  const std::string path = dir.write("big.net", manyLinesNetworkText(1000, 400000));
  const std::string expected = describe(dynamic_cast<Network&>(*readStructure(toWide(path))));

  auto& loader = addHandler<ZarnStructureLoader>(
      contextWith({{L"TYPE", new SimpleObjectType(1)}, {L"PATH", new SimpleString(toWide(path))}}));
  Probe& loaded = probe(loader);
  RecordingProgress progress;
  plan.setProgressReporter(&progress);

  plan.postEvent(EVENT_RUN);
  plan.postEvent(EVENT_TICK);
  // One tick has not finished the read, which shows the load spans several steps.
  ASSERT_EQ(plan.state(), "Running") << "the file was read within one step";
  // Cleared so that only the line logged by the stop is compared.
  plan.logged.clear();
  plan.postEvent(EVENT_STOP);
  EXPECT_EQ(plan.logged, "Analysis terminated by user (0.000 seconds)!\n");
  EXPECT_TRUE(loaded.received.empty());
  // A stopped load publishes nothing and leaves its output marked obsolete.
  EXPECT_TRUE(loader.outputs[0].obsolete);

  progress.reports.clear();
  plan.postEvent(EVENT_RUN);
  // A large tick bound lets the second run read the file to its end.
  plan.runTicks(1000000);
  EXPECT_NE(plan.logged.find("Analysis completed in "), std::string::npos) << plan.logged;
  ASSERT_EQ(loaded.received.size(), 1u);
  EXPECT_EQ(describe(loaded.last<Network>()), expected);

  // Every progress report comes from the loader, begins with "Loading structure: " and carries a
  // fraction strictly greater than the one before. The last report gives the full size on both
  // sides of "of", and its fraction is exactly 1.0.
  ASSERT_GT(progress.reports.size(), 1u);
  double before = 0.0;
  for (const auto& report : progress.reports) {
    SCOPED_TRACE(std::string(report.text.begin(), report.text.end()));
    EXPECT_EQ(report.handler, &loader);
    EXPECT_EQ(report.text.rfind(L"Loading structure: ", 0), 0u);
    ASSERT_TRUE(report.fraction.has_value());
    EXPECT_GT(*report.fraction, before);
    before = *report.fraction;
  }
  // groupedCount formats the file's byte count as the loader prints it.
  const std::wstring size = groupedCount(static_cast<long long>(readWholeFile(path).size()));
  EXPECT_EQ(progress.reports.back().text, L"Loading structure: " + size + L" of " + size + L" bytes");
  EXPECT_EQ(before, 1.0);
}

}  // namespace
