/*
 * Tests the network transform handlers inside the PlanTest harness. source() wraps an object as a
 * plan input, join() connects an output pin to an input pin, probe() records what a pin publishes,
 * and run() returns the logged lines. Each test wires sources into a handler, runs the plan, and
 * compares the published lines, labels or vectors with LineSpec lists. Some tests then change the
 * context or replace a source and check staleness, recomputation and error messages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlanHarness.h"
#include "TestNetworks.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/transforms/GenAuthorCluster.h"
#include "handlers/transforms/JoinKeywordsByPartition.h"
#include "handlers/transforms/engine/LineMerge.h"
#include "handlers/transforms/engine/LineRemoval.h"
#include "handlers/transforms/RemoveFromNetwork.h"
#include "handlers/transforms/SortLines.h"
#include "handlers/transforms/ZarnExtractFromNetwork.h"
#include "handlers/transforms/ZarnLineLabelsFromEndings.h"
#include "handlers/transforms/ZarnShrinkNetworkByPartition.h"

namespace {

// SUB_OPTION defaults to -1 for handlers that use only OPTION.
std::unique_ptr<HandlerContext> options(int option, int subOption = -1) {
  return contextWith({{L"OPTION", new SimpleInt(option)}, {L"SUB_OPTION", new SimpleInt(subOption)}});
}

// 1 -> 2 twice (values 1 and 2), a loop at 3 and the edge 3 -- 1.
Network* repeats() {
  // The lines are added in this order: arc 1→2 weight 1, loop at 3 weight 5, arc 1→2 weight 2,
  // edge 3-1 weight 4. release() hands source() a raw pointer.
  return makeNetwork(3, {{1, 2, A, 0, 1.0}, {3, 3, E, 0, 5.0}, {1, 2, A, 0, 2.0}, {3, 1, E, 0, 4.0}})
      .release();
}
}  // namespace

using TransformHandlers = PlanTest;

// The partition {4,0,6} selects vertices 1 and 3 as the new 1 and 2. The loop 3-3 becomes 2-2 and
// the edge 3-1 becomes 2-1, while both arcs to the unselected vertex 2 disappear. The partition
// output keeps the values 4 and 6.
TEST_F(TransformHandlers, ExtractPublishesNetworkAndPartitionOnce) {
  ObjectSource& net = source(repeats());
  ObjectSource& par = source(partitionOf({4, 0, 6}).release());
  auto& extract = addHandler<ZarnExtractFromNetwork>();
  join(net, extract);
  join(par, extract, 0, 1);
  Probe& network = probe(extract, 0);
  Probe& partition = probe(extract, 1);

  EXPECT_EQ(run(), kRunStart + kCompleted);
  EXPECT_EQ(linesOf(network.last<Network>()), (std::vector<LineSpec>{{2, 2, E, 0, 5.0}, {2, 1, E, 0, 4.0}}));
  EXPECT_EQ(valuesOf(partition.last<Partition>()), (std::vector<int>{4, 6}));

  // The second run with unchanged inputs publishes nothing new.
  EXPECT_EQ(run(), kRunStart + kCompleted);
  EXPECT_EQ(network.received.size(), 1u) << "nothing changed, nothing recomputed";

  // A partition of size 2 against 3 vertices marks the output stale, fails the next run, and
  // leaves the handler FAILED.
  par.replace(partitionOf({1, 1}));
  EXPECT_TRUE(network.stale());
  EXPECT_EQ(run(),
            kRunStart + "Execution error (handler 33): Network and partition size mismatch!!\n" + kFailed);
  EXPECT_EQ(extract.status(), RunStatus::FAILED);
}

TEST_F(TransformHandlers, RemoveFromNetworkFollowsItsOptions) {
  ObjectSource& net = source(repeats());
  // With REMOVE_MULTIPLE_LINES and MERGE_SUM, the two 1→2 arcs become one of weight 1 + 2 = 3. The
  // expected order lists the loop after the edge 3-1.
  auto& remove = addHandler<RemoveFromNetwork>(options(REMOVE_MULTIPLE_LINES, MERGE_SUM));
  join(net, remove);
  Probe& out = probe(remove);
  EXPECT_EQ(run(), kRunStart + kCompleted);
  EXPECT_EQ(linesOf(out.last<Network>()),
            (std::vector<LineSpec>{{1, 2, A, 0, 3.0}, {3, 1, E, 0, 4.0}, {3, 3, E, 0, 5.0}}));

  // Editing the definition to the same values keeps the result; other values make it obsolete.
  remove.applyContext();
  // Re-applying an unchanged context does not mark the output stale.
  EXPECT_FALSE(out.stale());
  // MERGE_MAX keeps max(1, 2) = 2 for the merged arc.
  remove.context()->setParameter(L"SUB_OPTION", std::make_unique<SimpleInt>(MERGE_MAX));
  remove.applyContext();
  EXPECT_TRUE(remove.outputs[0].obsolete);
  EXPECT_TRUE(out.stale());
  EXPECT_EQ(remove.subOption(), MERGE_MAX);
  EXPECT_EQ(run(), kRunStart + kCompleted);
  EXPECT_EQ(linesOf(out.last<Network>()),
            (std::vector<LineSpec>{{1, 2, A, 0, 2.0}, {3, 1, E, 0, 4.0}, {3, 3, E, 0, 5.0}}));

  // REMOVE_LOOPS drops only the 3-3 loop; both parallel arcs remain.
  remove.context()->setParameter(L"OPTION", std::make_unique<SimpleInt>(REMOVE_LOOPS));
  remove.applyContext();
  EXPECT_EQ(run(), kRunStart + kCompleted);
  EXPECT_EQ(linesOf(out.last<Network>()),
            (std::vector<LineSpec>{{1, 2, A, 0, 1.0}, {1, 2, A, 0, 2.0}, {3, 1, E, 0, 4.0}}));
}

// Option values outside a handler's lists pass construction but fail at execution, with a message
// listing OPTION and SUB_OPTION. A null context is reported as -1 for both.
TEST_F(TransformHandlers, OptionsOutsideTheListsFail) {
  struct Row {
    std::function<ZarnHandler&()> make;
    std::string message;
  } rows[] = {
      {[this]() -> ZarnHandler& { return addHandler<RemoveFromNetwork>(options(4)); },
       "Execution error (handler 32): Remove lines: no such option (OPTION 4, SUB_OPTION -1)!\n"},
      {[this]() -> ZarnHandler& { return addHandler<RemoveFromNetwork>(options(2, 5)); },
       "Execution error (handler 32): Remove lines: no such option (OPTION 2, SUB_OPTION 5)!\n"},
      {[this]() -> ZarnHandler& { return addHandler<RemoveFromNetwork>(nullptr); },
       "Execution error (handler 32): Remove lines: no such option (OPTION -1, SUB_OPTION -1)!\n"},
      {[this]() -> ZarnHandler& { return addHandler<SortLines>(options(-1)); },
       "Execution error (handler 37): Sort Lines: no such option (OPTION -1)!\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    ObjectSource& net = source(repeats());
    ZarnHandler& handler = row.make();
    join(net, handler);
    EXPECT_EQ(run(), kRunStart + row.message + kFailed);
    // Each row removes its handler and source so the next row starts from an empty plan.
    plan.removeHandler(&handler);
    plan.removeHandler(&net);
  }
}

// OPTION 0 sorts ascending and 1 descending. The first ascending line is compared by key() because
// both 1→2 arcs share that key.
TEST_F(TransformHandlers, SortLinesAscendingThenDescending) {
  ObjectSource& net = source(repeats());
  auto& sort = addHandler<SortLines>(options(0));
  join(net, sort);
  Probe& out = probe(sort);
  EXPECT_EQ(run(), kRunStart + kCompleted);
  std::vector<LineSpec> ascending = linesOf(out.last<Network>());
  EXPECT_EQ(ascending.front().key(), (LineSpec{1, 2, A, 0, 0}.key()));
  EXPECT_EQ(ascending.back(), (LineSpec{3, 3, E, 0, 5.0}));

  sort.context()->setParameter(L"OPTION", std::make_unique<SimpleInt>(1));
  sort.applyContext();
  EXPECT_TRUE(out.stale());
  EXPECT_EQ(run(), kRunStart + kCompleted);
  std::vector<LineSpec> descending = linesOf(out.last<Network>());
  // Descending starts with the loop 3-3 and then 3-1; the count stays 4, so sorting removes
  // nothing.
  EXPECT_EQ(descending.front(), (LineSpec{3, 3, E, 0, 5.0}));
  EXPECT_EQ(descending[1], (LineSpec{3, 1, E, 0, 4.0}));
  EXPECT_EQ(descending.size(), 4u);
}

// With matching sizes the shrink still completes without publishing either output, and a size-2
// partition fails with a mismatch. In both cases the handler cannot connect output 0 to its own
// input 0.
TEST_F(TransformHandlers, ShrinkOnlyChecksSizes) {
  for (int size : {3, 2}) {
    SCOPED_TRACE(size);
    ObjectSource& net = source(repeats());
    ObjectSource& par = source(new Partition(size));
    auto& shrink = addHandler<ZarnShrinkNetworkByPartition>();
    join(net, shrink);
    join(par, shrink, 0, 1);
    EXPECT_EQ(run(), kRunStart + (size == 3 ? kCompleted
                                            : "Execution error (handler 35): Input network and partition "
                                              "size mismatch!!\n" +
                                                  kFailed));
    EXPECT_EQ(shrink.outputs[0].data, nullptr);
    EXPECT_EQ(shrink.outputs[1].data, nullptr);
    EXPECT_FALSE(shrink.canConnect(0, shrink, 0));
    for (ZarnHandler* h : std::vector<ZarnHandler*>{&shrink, &par, &net}) plan.removeHandler(h);
  }
}

TEST_F(TransformHandlers, AuthorClustersAndKeywordJoin) {
  ObjectSource& net = source(
      makeNetwork(3, {{1, 2, E, 0, 1.0}, {2, 3, E, 0, 1.0}, {3, 1, E, 0, 1.0}}, {"a", "b", "c"}).release());
  auto keywords = makeNetwork(4, {{1, 4, E, 0, 2.0}, {3, 4, E, 0, 4.0}}, {"a", "b", "c", "kw"});
  keywords->twoMode = true;
  keywords->firstModeCount = 3;
  keywords->secondModeCount = 1;
  ObjectSource& kw = source(keywords.release());
  ObjectSource& clu = source(partitionOf({1, 1, 2}).release());
  auto& authors = addHandler<GenAuthorCluster>();
  // Takes the network, the two-mode keyword network (a, b, c against kw) and the same line
  // partition. It publishes a network of the clusters plus the keyword, and a VectorInt with one
  // value per cluster.
  auto& join3 = addHandler<JoinKeywordsByPartition>();
  join(net, authors);
  join(clu, authors, 0, 1);
  join(net, join3);
  join(kw, join3, 0, 1);
  join(clu, join3, 0, 2);
  Probe& acnet = probe(authors);
  Probe& jnet = probe(join3, 0);
  Probe& colors = probe(join3, 1);

  EXPECT_EQ(run(), kRunStart + kCompleted);
  EXPECT_EQ(
      linesOf(acnet.last<Network>()),
      (std::vector<LineSpec>{
          {1, 4, E, 0, 1.0}, {2, 4, E, 0, 1.0}, {3, 4, E, 0, 1.0}, {1, 5, E, 0, 1.0}, {3, 5, E, 0, 1.0}}));
  EXPECT_EQ(labelsOf(acnet.last<Network>()).back(), "link cluster 2");
  EXPECT_EQ(linesOf(jnet.last<Network>()), (std::vector<LineSpec>{{1, 3, E, 0, 2.0}, {2, 3, E, 0, 3.0}}));
  EXPECT_EQ(labelsOf(jnet.last<Network>()),
            (std::vector<std::string>{"link cluster 1", "link cluster 2", "kw"}));
  EXPECT_EQ(valuesOf(colors.last<VectorInt>()), (std::vector<int>{0x8681b6, 0x67b84c}));

  // {1,3,1} skips cluster 2, so the join fails, naming 3 as the highest cluster.
  clu.replace(partitionOf({1, 3, 1}));
  EXPECT_EQ(run(),
            kRunStart +
                "Execution error (handler 29): Link partition clusters are not numbered 1..2 without gaps "
                "(highest is 3)!\n" +
                kFailed);
}

TEST_F(TransformHandlers, LineLabelsWaitForTheirInput) {
  // The handler is added before its source exists and still runs once the network is joined to it.
  auto& labels = addHandler<ZarnLineLabelsFromEndings>();
  ObjectSource& net =
      source(makeNetwork(5, {{5, 2, E, 0, 1.0}, {1, 2, A, 0, 1.0}}, {"a", "b", "c", "d", "e"}).release());
  join(net, labels);
  Probe& out = probe(labels);
  EXPECT_EQ(run(), kRunStart + kCompleted);
  EXPECT_EQ(valuesOf(out.last<VectorString>()), (std::vector<std::wstring>{L"b-e"}));
}
