/*
 * Tests clusterColor values and linkClusterCount, which requires one cluster per network line,
 * numbered 1..k without gaps. It also tests two joins. authorClusterNetwork links each vertex to
 * the clusters of its lines in a two-mode network. KeywordClusterJoin averages keyword edge values
 * over the distinct authors of each cluster's lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestNetworks.h"
#include "handlers/ClusterColor.h"
#include "handlers/transforms/engine/AuthorClusterNetwork.h"
#include "handlers/transforms/engine/KeywordClusterJoin.h"
#include "handlers/transforms/engine/LinkPartitionCheck.h"
#include "model/Exceptions.h"

namespace {
std::unique_ptr<Network> authors() {
  // There are four lines: edge 1-2, arc 2->3, a loop at 3, and edge 4-1.
  return makeNetwork(4, {{1, 2, E, 0, 1.0}, {2, 3, A, 0, 1.0}, {3, 3, E, 0, 1.0}, {4, 1, E, 0, 1.0}},
                     {"a", "b", "c", "d"});
}

// Authors 1..3 and keywords "net" (4) and "graph" (5); the arc 1->5 is not a keyword edge.
std::unique_ptr<Network> keywords() {
  auto w = makeNetwork(5,
                       {{1, 4, E, 0, 2.0},
                        {2, 4, E, 0, 4.0},
                        {2, 5, E, 0, 1.0},
                        {3, 5, E, 0, 3.0},
                        {1, 5, A, 0, 50.0},
                        {5, 1, E, 0, 6.0}},
                       {"a", "b", "c", "net", "graph"});
  w->twoMode = true;
  w->firstModeCount = 3;
  w->secondModeCount = 2;
  return w;
}
}  // namespace

TEST(ClusterColor, JenkinsHashLow24Bits) {
  struct Row {
    int cluster, color;
  } rows[] = {{0, 0x4ed927}, {1, 0x8681b6},    {2, 0x67b84c},
              {3, 0x6e0e9c}, {1000, 0x6120d8}, {2147483647, 0x5744b1}};
  for (const Row& row : rows) EXPECT_EQ(clusterColor(row.cluster), row.color) << row.cluster;
}

TEST(LinkPartitionCheck, AcceptsClustersOneToKAndRejectsTheRest) {
  auto g = authors();
  // k is the number of clusters. The highest cluster number must equal the count of distinct
  // clusters, and no number may exceed the line count. A network with no lines and an empty
  // partition gives 0.
  EXPECT_EQ(linkClusterCount(*g, *partitionOf({2, 1, 1, 2})), 2);
  EXPECT_EQ(linkClusterCount(*g, *partitionOf({1, 1, 1, 1})), 1);
  EXPECT_EQ(linkClusterCount(*g, *partitionOf({4, 3, 2, 1})), 4);
  EXPECT_EQ(linkClusterCount(Network(3), Partition(0)), 0);
  struct Row {
    std::vector<int> partition;
    const char* message;
  } rows[] = {
      {{1, 2, 1}, "Link partition size 3 differs from the network's line count 4"},
      {{1, 2, 1, 1, 1}, "Link partition size 5 differs from the network's line count 4"},
      {{1, 3, 1, 1}, "Link partition clusters are not numbered 1..2 without gaps (highest is 3)"},
      {{2, 2, 2, 2}, "Link partition clusters are not numbered 1..1 without gaps (highest is 2)"},
      {{1, 0, 1, 1}, "Link partition cluster 0 of line 2 is outside 1..4"},
      {{1, 1, -3, 1}, "Link partition cluster -3 of line 3 is outside 1..4"},
      {{1, 1, 1, 2000000000}, "Link partition cluster 2000000000 of line 4 is outside 1..4"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.partition));
    try {
      linkClusterCount(*g, *partitionOf(row.partition));
      FAIL();
    } catch (const ZarnException& e) {
      EXPECT_STREQ(e.what(), row.message);
    }
  }
}

TEST(AuthorClusterNetwork, AuthorsJoinedToTheClustersOfTheirLines) {
  auto joined = authorClusterNetwork(*authors(), *partitionOf({2, 1, 1, 2}));
  EXPECT_EQ(joined->vertexCount, 6);
  EXPECT_TRUE(joined->twoMode);
  EXPECT_EQ(joined->firstModeCount, 4);
  EXPECT_EQ(joined->secondModeCount, 2);
  EXPECT_EQ(labelsOf(*joined),
            (std::vector<std::string>{"a", "b", "c", "d", "link cluster 1", "link cluster 2"}));
  EXPECT_EQ(
      linesOf(*joined),
      (std::vector<LineSpec>{
          {2, 5, E, 0, 1.0}, {3, 5, E, 0, 1.0}, {1, 6, E, 0, 1.0}, {2, 6, E, 0, 1.0}, {4, 6, E, 0, 1.0}}));
}

TEST(AuthorClusterNetwork, UnlabelledNetworkAndBadPartition) {
  auto g = makeNetwork(2, {{1, 2, E, 0, 1.0}});
  auto joined = authorClusterNetwork(*g, *partitionOf({1}));
  // Without labels, the authors get empty labels, and only the cluster vertices are named.
  EXPECT_EQ(labelsOf(*joined), (std::vector<std::string>{"", "", "link cluster 1"}));
  // A single line cannot be in cluster 2, so the partition is rejected.
  EXPECT_THROW(authorClusterNetwork(*g, *partitionOf({2})), ZarnException);
}

TEST(KeywordClusterJoin, MeanKeywordValuesPerCluster) {
  auto g = makeNetwork(3, {{1, 2, E, 0, 1.0}, {2, 3, E, 0, 1.0}, {3, 1, A, 0, 1.0}});
  KeywordClusterJoin join(*g, *keywords(), *partitionOf({1, 1, 2}));
  const Network& joined = *join.network;
  EXPECT_EQ(joined.vertexCount, 4);
  EXPECT_TRUE(joined.twoMode);
  EXPECT_EQ(joined.firstModeCount, 2);
  EXPECT_EQ(joined.secondModeCount, 2);
  EXPECT_EQ(labelsOf(joined), (std::vector<std::string>{"link cluster 1", "link cluster 2", "net", "graph"}));
  // Cluster 1's lines touch authors 1, 2 and 3. For net, 2 + 4 = 6, divided by 3. For graph, 6 + 1
  // + 3 = 10, divided by 3. Cluster 2 touches authors 3 and 1, giving 2 / 2 for net and 6 + 3 = 9
  // / 2 for graph. The edge 5-1 counts for author 1, but the arc 1->5 worth 50 does not.
  EXPECT_EQ(
      linesOf(joined),
      (std::vector<LineSpec>{
          {1, 3, E, 0, 6.0 / 3}, {1, 4, E, 0, 10.0 / 3}, {2, 3, E, 0, 2.0 / 2}, {2, 4, E, 0, 9.0 / 2}}));
  ASSERT_EQ(join.colors->size(), 2);
  // Each cluster's color is clusterColor of its number, matching the values in
  // JenkinsHashLow24Bits.
  EXPECT_EQ((*join.colors)[1], 0x8681b6);
  EXPECT_EQ((*join.colors)[2], 0x67b84c);
}

TEST(KeywordClusterJoin, InputsThatDoNotFit) {
  auto g = makeNetwork(3, {{1, 2, E, 0, 1.0}, {2, 3, E, 0, 1.0}});
  // This turns a network into a two-mode one, with the first count of vertices as authors and the
  // rest as keywords.
  auto twoMode = [](std::unique_ptr<Network> w, int first) {
    w->twoMode = true;
    w->firstModeCount = first;
    w->secondModeCount = w->vertexCount - first;
    return w;
  };
  struct Row {
    std::unique_ptr<Network> keywords;
    std::vector<int> partition;
    const char* message;
  } rows[] = {
      {keywords(), {2, 2}, "Link partition clusters are not numbered 1..1 without gaps (highest is 2)"},
      {twoMode(makeNetwork(2, {}), 2), {1, 2}, "Keyword network has no vertex 3 (it has 2 vertices)"},
      {twoMode(makeNetwork(5, {{4, 2, E, 0, 1.0}, {1, 2, E, 0, 1.0}}), 3),
       {1, 1},
       "Keyword network: vertex 1 has an edge to vertex 2, outside its second mode 4..5"},
      {makeNetwork(5, {{1, 4, E, 0, 1.0}}),
       {1, 1},
       "Keyword network: vertex 1 has an edge to vertex 4, outside its second mode 1..0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    try {
      KeywordClusterJoin(*g, *row.keywords, *partitionOf(row.partition));
      FAIL();
    } catch (const ZarnException& e) {
      EXPECT_STREQ(e.what(), row.message);
    }
  }
}
