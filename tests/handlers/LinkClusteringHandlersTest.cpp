/*
 * Runs the link clustering handlers inside a plan: the fixture wires sources, handlers and probes,
 * while the error tests build a RecordingManager by hand. They check the published hierarchy and
 * dissimilarity vector, that a second unchanged run republishes nothing, that the keyword engines
 * read the keyword network from input 1, and that engine failures log an error, publish nothing
 * and leave the second output obsolete.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlanHarness.h"
#include "TestNetworks.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerRegistry.h"
#include "handlers/linkclustering/ZarnLinkClusteringKW.h"
#include "handlers/linkclustering/ZarnLinkClusteringKey.h"
#include "handlers/linkclustering/ZarnLinkClusteringRerezav.h"
#include "handlers/linkclustering/ZarnLinkClusteringTrivial.h"
#include "tests/handlers/LinkClusteringNetworks.h"

using LinkClusteringHandlers = PlanTest;

// Only the dissimilarity vector is connected; both outputs are published, and a
// second run with nothing changed keeps them without clustering again.
TEST_F(LinkClusteringHandlers, ClustersOnceAndPublishesBothOutputs) {
  ObjectSource& star = source(edgeNetwork(4, {{1, 2}, {1, 3}, {1, 4}}).release());
  auto& clustering = addHandler<ZarnLinkClusteringTrivial>();
  join(star, clustering);
  Probe& vector = probe(clustering, 1);
  EXPECT_EQ(run(), kRunStart + kCompleted);
  const auto& d = vector.last<VectorDouble>();
  ASSERT_EQ(d.size(), 2);
  // Edges {1,2} and {1,3} share 1 of their 3 vertices, so c = 2/3 and the first key is c^4 =
  // 16/81.
  EXPECT_DOUBLE_EQ(d[1], 16.0 / 81.0);
  // The merged group {1,2,3} against {1,4} gives c = 3/4, and 16/81 + (65/81)(81/256) = 16/81 +
  // 65/256 = 9361/20736; both keys are below 1, so they appear unscaled.
  EXPECT_DOUBLE_EQ(d[2], 9361.0 / 20736.0);
  const auto* hierarchy = dynamic_cast<const LinkHierarchy*>(clustering.outputs[0].data.get());
  ASSERT_NE(hierarchy, nullptr);
  // Leaves 1 and 2 join at node 4, leaf 3 and node 4 at node 5, and the root's parent is 0.
  EXPECT_EQ(valuesOf(*hierarchy), (std::vector<int>{4, 4, 5, 5, 0}));

  EXPECT_EQ(run(), kRunStart + kCompleted);
  // The same object pointer shows the hierarchy was not rebuilt, and the probe saw only one
  // vector.
  EXPECT_EQ(clustering.outputs[0].data.get(), hierarchy);
  EXPECT_EQ(vector.received.size(), 1u);
}

TEST_F(LinkClusteringHandlers, KeywordEnginesTakeTheSecondInput) {
  auto path = [] { return edgeNetwork(4, {{1, 2}, {2, 3}, {3, 4}}).release(); };
  auto keywords = [] { return keywordNetwork(4, 5, {{2, 3}, {1}, {}, {4, 5}}).release(); };
  ZarnHandler& kw = addHandler<ZarnLinkClusteringKW>();
  ZarnHandler& key = addHandler<ZarnLinkClusteringKey>();
  for (ZarnHandler* h : {&kw, &key}) {
    // The path goes to input 0 and the keywords to input 1 of each engine.
    join(source(path()), *h, 0, 0);
    join(source(keywords()), *h, 0, 1);
  }
  Probe& kwVector = probe(kw, 1);
  Probe& keyVector = probe(key, 1);
  EXPECT_EQ(run(), kRunStart + kCompleted);
  // Edge profiles are {1,2,3}, {1} and {4,5}; differences are 2 for edges 1-2 and 3 for edges 2-3,
  // so edges 1 and 2 merge at 2, then join edge 3 at 5; divided by 5.
  EXPECT_EQ(valuesOf(kwVector.last<VectorDouble>()), (std::vector<double>{2.0 / 5.0, 1.0}));
  // Union weights 3 (edges 1 and 2, the better Bray-Curtis value) and 5: divided by 5.
  EXPECT_EQ(valuesOf(keyVector.last<VectorDouble>()), (std::vector<double>{3.0 / 5.0, 1.0}));
}

// Engine errors end the run by error with the engine's message; nothing is
// published and the plan stays usable.
TEST(LinkClusteringHandlerErrors, EngineErrorsAreReportedFailures) {
  struct Row {
    const char* name;
    int type;
    Network* network;
    Network* keywords;
    std::string error;
  } rows[] = {
      {"network without lines", HT_LINK_CLUSTERING_TRIVIAL, edgeNetwork(3, {}).release(), nullptr,
       "Execution error (handler 9): LinkClustering: The network has no lines.!\n"},
      {"keyword network of another size", HT_LINK_CLUSTERING_KW, edgeNetwork(3, {{1, 2}, {2, 3}}).release(),
       keywordNetwork(4, 1, {{1}}).release(),
       "Execution error (handler 8): LinkClusteringKW: Incompatible networks! Number of vertices in the "
       "first "
       "mode part of network keywords must have the same number of vertices than in net network. Order of "
       "vertices must also be the same, but it is not checked.!\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingManager plan;
    // Handlers are made by type through the registry; the plan takes ownership on registration,
    // and each ObjectSource takes its network.
    auto clustering =
        handlerRegistry().createHandler(&plan, std::make_unique<HandlerContext>(), row.type, 0, 0);
    ZarnHandler& h = *clustering;
    plan.registerHandler(clustering.release());
    std::vector<ZarnObject*> inputs = {row.network};
    if (row.keywords) inputs.push_back(row.keywords);
    for (size_t i = 0; i < inputs.size(); ++i) {
      auto* feed = new ObjectSource(&plan, std::unique_ptr<ZarnObject>(inputs[i]));
      plan.registerHandler(feed);
      plan.connect(std::make_unique<Stream>(&plan), feed, &h, 0, static_cast<int>(i));
    }
    plan.postEvent(EVENT_RUN);
    plan.runTicks();
    // The log holds the run start, the engine's message and the failure end, in that order.
    EXPECT_EQ(plan.logged, kRunStart + row.error + kFailed);
    EXPECT_EQ(h.outputs[0].data, nullptr);
    EXPECT_TRUE(h.outputs[1].obsolete);
  }
}

TEST_F(LinkClusteringHandlers, RerezavFinishesAtOnce) {
  // No inputs are joined, and the run still completes.
  addHandler<ZarnLinkClusteringRerezav>();
  EXPECT_EQ(run(), kRunStart + kCompleted);
}

// A star of 200,000 lines has 2 * 10^10 adjacent pairs: far beyond any
// machine, so the clustering fails before it begins.
TEST(LinkClusteringHandlerErrors, ClusteringThatCannotFitFailsAtOnce) {
  EdgeList spokes;
  for (int v = 2; v <= 200001; ++v) spokes.emplace_back(1, v);
  RecordingManager plan;
  auto* clustering = new ZarnLinkClusteringTrivial(&plan, nullptr, 0, 0);
  plan.registerHandler(clustering);
  auto* feed = new ObjectSource(&plan, edgeNetwork(200001, spokes));
  plan.registerHandler(feed);
  plan.connect(std::make_unique<Stream>(&plan), feed, clustering, 0, 0);
  plan.postEvent(EVENT_RUN);
  plan.postEvent(EVENT_TICK);  // the feed publishes after the clustering was asked
  plan.postEvent(EVENT_TICK);
  const std::string failure = "Execution error (handler 9): Link clustering needs ";
  // rfind at position 0 checks that the log starts with this prefix; the size figures vary, so
  // only the ending is matched next.
  ASSERT_EQ(plan.logged.rfind(kRunStart + failure, 0), 0u) << plan.logged;
  EXPECT_NE(plan.logged.find(" GB available!\n"), std::string::npos) << plan.logged;
  EXPECT_EQ(clustering->status(), RunStatus::FAILED);
}
