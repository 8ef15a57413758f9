// The transforms that walk a network's lines, on inputs large enough for many
// slices of a zero step budget (one chunk of items per step): each reports its
// progress, publishes nothing when stopped part-way, and a sliced run ends with
// the files of an uninterrupted run, byte for byte.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "PlanHarness.h"
#include "TestNetworks.h"
#include "framework/PinOperations.h"
#include "handlers/transforms/GenAuthorCluster.h"
#include "handlers/transforms/JoinKeywordsByPartition.h"
#include "handlers/transforms/RemoveFromNetwork.h"
#include "handlers/transforms/SortLines.h"
#include "handlers/transforms/ZarnExtractFromNetwork.h"
#include "handlers/transforms/ZarnLineLabelsFromEndings.h"
#include "handlers/transforms/engine/LineMerge.h"
#include "handlers/transforms/engine/LineRemoval.h"
#include "io/ObjectFileWriter.h"
#include "model/TextConversion.h"
#include "tests/TempDir.h"
#include "tests/support/RecordingProgress.h"

namespace {

// With a zero step budget these sizes must keep every transform running past three slices, which
// the test asserts; kLines also appears as " of 24,000 lines" in every progress report.
constexpr int kVertices = 3000;
constexpr int kLines = 24000;
constexpr int kClusters = 400;
constexpr int kKeywords = 60;

// Arcs and edges, loops, repeated lines and two relations among labelled vertices.
Network* lines() {
  std::vector<LineSpec> lines;
  for (int k = 1; k <= kLines; ++k) {
    // Always in 1..kVertices; for example k = 1 gives 1 + 7919 % 3000 = 1920.
    const int from = 1 + (k * 7919) % kVertices;
    // Every 97th line is a loop. The 64-bit product is needed because k * 104729 reaches about
    // 2.5e9 at k = 24000, beyond the int range.
    const int to = k % 97 == 0 ? from : static_cast<int>(1 + (k * 104729LL / 3) % kVertices);
    // Every third line is an arc and the rest are edges; the fourth field is 1 on every fifth line
    // and 0 otherwise, and the value k % 7 + 0.5 lies in 0.5..6.5.
    lines.push_back({from, to, k % 3 == 0 ? A : E, k % 5 == 0 ? 1 : 0, double(k % 7) + 0.5});
    // Every eleventh line is pushed twice, giving the repeated lines, so the vector grows past
    // kLines.
    if (k % 11 == 0) lines.push_back(lines.back());
  }
  std::vector<std::string> labels;
  for (int v = 1; v <= kVertices; ++v) labels.push_back(formatText("v%d", v));
  // Only the first kLines entries are kept, so the network has exactly 24,000 lines; the roughly
  // 2,181 duplicates push the last generated lines out.
  return makeNetwork(kVertices, std::vector<LineSpec>(lines.begin(), lines.begin() + kLines), labels)
      .release();
}

// Every third vertex left out.
Partition* vertexPartition() {
  auto p = std::make_unique<Partition>(kVertices);
  // Vertices whose v % 3 is 0 form the left-out third; the others are in clusters 1 and 2.
  for (int v = 1; v <= kVertices; ++v) (*p)[v] = v % 3;
  return p.release();
}

// Clusters 1..kClusters, every one used.
Partition* linkPartition() {
  auto p = std::make_unique<Partition>(kLines);
  // 7919 is prime and does not divide 400, so k = 1..400 already yields every residue and every
  // cluster in 1..kClusters appears.
  for (int k = 1; k <= kLines; ++k) (*p)[k] = 1 + (k * 7919) % kClusters;
  return p.release();
}

// Two-mode: the vertices of lines(), then kKeywords labelled keywords, two per vertex.
Network* keywords() {
  std::vector<LineSpec> edges;
  for (int v = 1; v <= kVertices; ++v) {
    // Keywords are numbered kVertices + 1 .. kVertices + kKeywords; the first edge takes keyword v
    // % 60 with value v % 4 + 1.
    edges.push_back({v, kVertices + 1 + v % kKeywords, E, 0, double(v % 4) + 1.0});
    // The two keywords always differ: they would coincide only if 6v + 3 were a multiple of 60,
    // which is impossible because 6v + 3 is odd.
    edges.push_back({v, kVertices + 1 + (v * 7 + 3) % kKeywords, E, 0, 0.25});
  }
  // Only the keywords are labelled; the first-mode vertices get empty labels.
  std::vector<std::string> labels(kVertices, "");
  for (int q = 1; q <= kKeywords; ++q) labels.push_back(formatText("kw%d", q));
  auto w = makeNetwork(kVertices + kKeywords, edges, labels);
  w->twoMode = true;
  w->firstModeCount = kVertices;
  w->secondModeCount = kKeywords;
  return w.release();
}

struct SlicedCase {
  const char* name;
  const HandlerDescription& (*describe)();
  int option;  // OPTION and SUB_OPTION of the context; -1: no context keys
  int subOption;
  // The inputs, in pin order (owned by the caller).
  std::vector<ZarnObject*> (*inputs)();
};

std::vector<ZarnObject*> network() { return {lines()}; }
std::vector<ZarnObject*> networkAndVertexPartition() { return {lines(), vertexPartition()}; }
std::vector<ZarnObject*> networkAndLinkPartition() { return {lines(), linkPartition()}; }
std::vector<ZarnObject*> networkKeywordsAndLinkPartition() { return {lines(), keywords(), linkPartition()}; }

// Each row names the test suffix, the transform's describe function, the OPTION and SUB_OPTION
// values (or -1) and the factory of its inputs.
const SlicedCase kCases[] = {
    {"RemoveEdges", &RemoveFromNetwork::describe, REMOVE_EDGES, -1, &network},
    {"RemoveArcs", &RemoveFromNetwork::describe, REMOVE_ARCS, -1, &network},
    {"MergeRepeatedLines", &RemoveFromNetwork::describe, REMOVE_MULTIPLE_LINES, MERGE_SUM, &network},
    {"RemoveLoops", &RemoveFromNetwork::describe, REMOVE_LOOPS, -1, &network},
    {"SortAscending", &SortLines::describe, 0, -1, &network},
    {"SortDescending", &SortLines::describe, 1, -1, &network},
    {"Extract", &ZarnExtractFromNetwork::describe, -1, -1, &networkAndVertexPartition},
    {"LineLabels", &ZarnLineLabelsFromEndings::describe, -1, -1, &network},
    {"AuthorsByCluster", &GenAuthorCluster::describe, -1, -1, &networkAndLinkPartition},
    {"KeywordsByCluster", &JoinKeywordsByPartition::describe, -1, -1, &networkKeywordsAndLinkPartition},
};

class SlicedTransforms : public PlanTest, public ::testing::WithParamInterface<SlicedCase> {
 protected:
  // The row's transform, fed by sources of its inputs and feeding a probe per output.
  SlicedTransform& addTransform() {
    const SlicedCase& row = GetParam();
    // An empty context is used only when option is negative; otherwise both keys are set, so
    // SUB_OPTION is stored as -1 for rows without a sub-option.
    auto context = row.option < 0 ? std::make_unique<HandlerContext>()
                                  : contextWith({{L"OPTION", new SimpleInt(row.option)},
                                                 {L"SUB_OPTION", new SimpleInt(row.subOption)}});
    auto created = row.describe().create(&plan, std::move(context), 0, 0);
    // A reference dynamic_cast throws std::bad_cast if the created handler is not a
    // SlicedTransform, which fails the test.
    auto& transform = dynamic_cast<SlicedTransform&>(*created);
    plan.registerHandler(created.release());
    int pin = 0;
    // Each input gets its own source, joined to pins 0, 1, 2… in vector order.
    for (ZarnObject* input : row.inputs()) join(source(input), transform, 0, pin++);
    // Probes are kept in output order, so probes[out] watches transform.outputs[out].
    for (int out = 0; out < transform.outputs.size(); ++out) probes.push_back(&probe(transform, out));
    return transform;
  }

  // The files of what the probes received last.
  std::vector<std::string> receivedFiles(const std::string& run) const {
    std::vector<std::string> files;
    for (size_t out = 0; out < probes.size(); ++out) {
      const std::string path = folder.path(run + std::to_string(out));
      // Writes the last object received on output out to a file named after the run and the index,
      // then reads back its bytes for the byte-for-byte comparison.
      ObjectFileWriter::write(toWide(path), *probes[out]->received.back());
      files.push_back(readWholeFile(path));
    }
    return files;
  }

  std::vector<Probe*> probes;
  TempDir folder;
};

TEST_P(SlicedTransforms, StopPublishesNothingAndASlicedRunEqualsAnUninterruptedOne) {
  SlicedTransform& transform = addTransform();
  RecordingProgress progress;
  plan.setProgressReporter(&progress);

  // A zero budget makes each tick process a single chunk of items.
  transform.stepBudget = PhasedWork::Clock::duration::zero();
  plan.postEvent(EVENT_RUN);
  // Ticks at most ten times, stopping as soon as three progress reports have arrived.
  for (int tick = 0; tick < 10 && progress.reports.size() < 3; ++tick) plan.postEvent(EVENT_TICK);
  ASSERT_EQ(plan.state(), "Running") << "the transform ended within three slices";
  ASSERT_EQ(progress.reports.size(), 3u);
  const std::wstring name = transform.handlerDescription().catalogueName;
  expectRisingProgress(progress, transform, name + L": ");
  for (const auto& report : progress.reports)
    EXPECT_NE(report.text.find(L" of 24,000 lines"), std::wstring::npos) << toNarrow(report.text);
  // The log is cleared so that only the stop message is compared.
  plan.logged.clear();
  plan.postEvent(EVENT_STOP);
  EXPECT_EQ(plan.logged, "Analysis terminated by user (0.000 seconds)!\n");
  EXPECT_TRUE(plan.isIdle());
  for (size_t out = 0; out < probes.size(); ++out) {
    EXPECT_TRUE(probes[out]->received.empty()) << "output " << out;
    // A stop part-way leaves every output obsolete and every probe empty.
    EXPECT_TRUE(transform.outputs[static_cast<int>(out)].obsolete) << "output " << out;
  }

  plan.logged.clear();
  plan.postEvent(EVENT_RUN);
  // The second run starts over and must again take more than three ticks.
  EXPECT_GT(plan.runTicks(100000), 3);
  EXPECT_NE(plan.logged.find("Analysis completed in "), std::string::npos) << plan.logged;
  for (const Probe* p : probes) ASSERT_EQ(p->received.size(), 1u);
  const std::vector<std::string> sliced = receivedFiles("sliced");

  // With a one-hour budget the whole walk fits in one step, which is why no progress is expected
  // below.
  transform.stepBudget = std::chrono::hours(1);
  // Marks the transform's outputs obsolete so the next run reaches them again; each probe then
  // holds a second object.
  markOutputsObsolete(transform);
  progress.reports.clear();
  EXPECT_EQ(run(), kRunStart + kCompleted);
  EXPECT_TRUE(progress.reports.empty()) << "an uninterrupted run reports no progress";
  for (const Probe* p : probes) ASSERT_EQ(p->received.size(), 2u);
  const std::vector<std::string> uninterrupted = receivedFiles("uninterrupted");
  for (size_t out = 0; out < sliced.size(); ++out) {
    // Guards against both files being empty, which would also compare equal.
    EXPECT_FALSE(sliced[out].empty()) << "output " << out;
    EXPECT_EQ(sliced[out], uninterrupted[out]) << "output " << out;
  }
}

INSTANTIATE_TEST_SUITE_P(LineWalks, SlicedTransforms, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SlicedCase>& info) { return info.param.name; });

}  // namespace
