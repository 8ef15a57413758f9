/*
 * Checks that findVertex reads the text first as a vertex number from 1 to the vertex count and
 * otherwise as a label. It returns nothing for any other text.
 */
#include <gtest/gtest.h>

#include "model/Network.h"
#include "view/FindVertex.h"

TEST(FindVertex, ByNumberThenByLabel) {
  Network network(3);
  network.labels = std::make_unique<StringPool>(4);
  // Label slot 0 is unused; vertex 2's label is "2", so its number and its label agree.
  const char* labels[] = {"", "alpha", "2", "gamma"};
  for (int v = 1; v <= 3; ++v) network.labels->assign(v, labels[v]);
  const struct {
    const char* text;
    std::optional<int> vertex;
  } rows[] = {{"1", 1},
              {"3", 3},
              {"gamma", 3},
              {"alpha", 1},
              {"2", 2},
              {"4", std::nullopt},
              {"0", std::nullopt},
              {"", std::nullopt},
              {"beta", std::nullopt},
              {"1x", std::nullopt}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(findVertex(network, row.text), row.vertex);
  }
  Network unlabelled(2);
  EXPECT_EQ(findVertex(unlabelled, "2"), 2);
  EXPECT_EQ(findVertex(unlabelled, "b"), std::nullopt);
}
