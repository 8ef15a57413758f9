#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/Exceptions.h"
#include "model/Graph.h"
#include "model/StringPool.h"

TEST(StringPool, NewSlotsAreEmptyAndAssignChecksBounds) {
  StringPool pool(4);
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(pool.get(i), "");
  pool.assign(3, "last");
  EXPECT_STREQ(pool.get(3), "last");
  try {
    pool.assign(4, "x");
    FAIL();
  } catch (const StringPoolException& e) {
    EXPECT_STREQ(e.what(), "StringPool::assign: Index out of bounds.");
  }
  EXPECT_THROW(pool.assign(-1, "x"), StringPoolException);
}

TEST(StringPool, BlockBoundaries) {
  {
    StringPool pool(2);
    std::string fits(1048574, 'a');
    EXPECT_EQ(pool.store(fits.data(), static_cast<int>(fits.size())), 1);
  }
  {
    StringPool pool(2);
    std::string spills(1048575, 'b');
    EXPECT_EQ(pool.store(spills.data(), static_cast<int>(spills.size())), 1048576);
    pool.assign(1, spills);
    EXPECT_EQ(std::strlen(pool.get(1)), spills.size());
  }
  StringPool pool(2);
  std::string tooLong(1048576, 'c');
  try {
    pool.assign(1, tooLong);
    FAIL();
  } catch (const StringPoolException& e) {
    EXPECT_STREQ(e.what(),
                 "StringPoll::store: Strings longer then 1MB are not allowed - recompile solution "
                 "with higher elementary block size.");
  }
  EXPECT_STREQ(pool.get(1), "");
  EXPECT_EQ(pool.store("", 0), 0);
}

TEST(StringPool, CloneCopiesSlotsFromOne) {
  StringPool pool(3);
  pool.assign(0, "zero");
  pool.assign(1, "one");
  pool.assign(2, "two");
  std::unique_ptr<StringPool> copy(static_cast<StringPool*>(pool.clone()));
  EXPECT_STREQ(copy->get(0), "");
  EXPECT_STREQ(copy->get(1), "one");
  EXPECT_STREQ(copy->get(2), "two");
  EXPECT_EQ(copy->getType(), ObjectType::VECTORCONSTSTRING);
  EXPECT_EQ(copy->size(), 0);
}

TEST(SimpleStructPool, AllocationAcrossBlocks) {
  SimpleStructPoolUser<VertexEdge> user;
  SimpleStructPool<VertexEdge> pool(&user);
  EXPECT_EQ(pool.allocate(), 1);
  for (int i = 2; i < 32768; ++i) pool.allocate();
  EXPECT_EQ(pool.allocate(), 32768);
  EXPECT_EQ(pool.lastInBlock(), 0);
  EXPECT_EQ(pool.record(32768).line, 0);
  pool.record(32768).line = 9;
  EXPECT_EQ(pool.allocate(), 32769);
  EXPECT_EQ(pool.record(32768).line, 9);
}

TEST(SimpleStructPool, SortedLineIndices) {
  Graph g(2);
  g.addLine(2, 1, LINE_ARC, 0, 1.0);
  g.addLine(1, 2, LINE_ARC, 0, 1.0);
  g.addLine(1, 2, LINE_ARC, 3, 1.0);
  std::vector<int> order(static_cast<size_t>(g.lines.last()) + 1);
  g.lines.sortedIndices(order.data());
  EXPECT_EQ(order, (std::vector<int>{0, 2, 3, 1}));
}
