// A link clustering large enough to take many execution steps: it reports its
// progress, stops without publishing, and a later run, paused on the way, ends
// with the hierarchy of one uninterrupted engine run, bit for bit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlanHarness.h"
#include "bench/LfrLikeNetwork.h"
#include "handlers/linkclustering/ZarnLinkClusteringTrivial.h"
#include "handlers/linkclustering/engine/LinkClusteringTrivial.h"
#include "tests/handlers/HierarchyFingerprint.h"
#include "tests/handlers/TestNetworks.h"
#include "tests/support/RecordingProgress.h"

namespace {

// The vertex count comes back through the second argument of lfr::edges, so that call has to run
// before edgeNetwork reads it.
std::unique_ptr<Network> lfrNetwork(long lines) {
  int vertices = 0;
  const auto edges = lfr::edges(lines, vertices);
  return edgeNetwork(vertices, EdgeList(edges.begin(), edges.end()));
}

using LinkClusteringStop = PlanTest;

TEST_F(LinkClusteringStop, StoppedRunPublishesNothingAndTheNextRunMatchesAnUninterruptedOne) {
  // The line count only has to keep the clustering running past the three ticks below; the ASSERT
  // on the plan's state checks that this still holds.
  auto network = lfrNetwork(100000);
  const int m = network->edgeCount();
  // The reference is computed by the engine directly, outside the plan: m leaves and m - 1 merge
  // dissimilarities.
  LinkHierarchy expectedHierarchy(m);
  VectorDouble expectedDissimilarities(m - 1);
  LinkClusteringTrivial().run(*network, expectedHierarchy, expectedDissimilarities);

  // release() gives up the unique_ptr's ownership, so network must not be used after this line.
  ObjectSource& source = this->source(network.release());
  auto& clustering = addHandler<ZarnLinkClusteringTrivial>();
  join(source, clustering);
  Probe& hierarchy = probe(clustering, 0);
  Probe& dissimilarities = probe(clustering, 1);
  RecordingProgress progress;
  plan.setProgressReporter(&progress);

  plan.postEvent(EVENT_RUN);
  for (int step = 0; step < 3; ++step) plan.postEvent(EVENT_TICK);
  ASSERT_EQ(plan.state(), "Running") << "the clustering ended within three steps";
  // One progress report per tick, so three reports show the clustering really advanced before the
  // stop.
  ASSERT_EQ(progress.reports.size(), 3u);
  expectRisingProgress(progress, clustering, L"Link clustering: ");
  // The log is cleared so the stop message is compared on its own.
  plan.logged.clear();
  plan.postEvent(EVENT_STOP);
  EXPECT_EQ(plan.logged, "Analysis terminated by user (0.000 seconds)!\n");
  EXPECT_TRUE(plan.isIdle());
  EXPECT_TRUE(hierarchy.received.empty());
  EXPECT_TRUE(dissimilarities.received.empty());
  // Both outputs are marked obsolete, so consumers never take the partial result of the stopped
  // run.
  EXPECT_TRUE(clustering.outputs[0].obsolete);
  EXPECT_TRUE(clustering.outputs[1].obsolete);

  // The second run starts fresh, takes one step, is paused so the next tick does nothing, and is
  // then resumed.
  plan.postEvent(EVENT_RUN);
  plan.postEvent(EVENT_TICK);
  plan.postEvent(EVENT_PAUSE);
  plan.postEvent(EVENT_TICK);  // dropped while paused
  plan.postEvent(EVENT_RUN);
  // The bound only keeps a run that never finishes from looping forever.
  plan.runTicks(1000000);
  EXPECT_NE(plan.logged.find("Analysis completed in "), std::string::npos) << plan.logged;
  ASSERT_EQ(hierarchy.received.size(), 1u);
  ASSERT_EQ(dissimilarities.received.size(), 1u);
  // The fingerprints must be equal even though this run was paused on the way.
  EXPECT_EQ(fingerprint(hierarchy.last<LinkHierarchy>(), dissimilarities.last<VectorDouble>()),
            fingerprint(expectedHierarchy, expectedDissimilarities));
  EXPECT_NE(progress.reports.back().text.find(L" merges"), std::wstring::npos);
}

}  // namespace
