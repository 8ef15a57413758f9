/*
 * Tests two pools. StringPool copies strings into blocks of bytes and hands back offsets.
 * SimpleStructPool hands out 1-based record indices for graph lines and incidence nodes. The
 * checks cover slot bounds, where a string lands at a block boundary, the 1 MiB limit, that stored
 * text never moves as more blocks are added, what clone copies, that records start
 * default-constructed, and the order of sorted line indices.
 */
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
  // Every slot starts as an empty string.
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(pool.get(i), "");
  pool.assign(3, "last");
  EXPECT_STREQ(pool.get(3), "last");
  try {
    // Valid slots are 0..size-1, so both 4 and -1 throw.
    pool.assign(4, "x");
    FAIL();
  } catch (const StringPoolException& e) {
    EXPECT_STREQ(e.what(), "StringPool::assign: Index out of bounds.");
  }
  EXPECT_THROW(pool.assign(-1, "x"), StringPoolException);
}

TEST(StringPool, BlockBoundaries) {
  // A string and the terminator fill the first block exactly, or spill into
  // the second block, which starts at offset 1 MiB whatever the first's size.
  struct Case {
    int length;
    int offset;
  };
  const int first = StringPool::kFirstBlockSize;
  // A string of first-2 chars stored at offset 1, plus its terminator, ends exactly at byte first.
  // One more char no longer fits, so the string goes to offset 1<<20. A string of (1<<20)-1 chars
  // plus its terminator fills the whole second block.
  for (const Case& c : {Case{first - 2, 1}, Case{first - 1, 1 << 20}, Case{(1 << 20) - 1, 1 << 20}}) {
    SCOPED_TRACE(c.length);
    StringPool pool(2);
    const std::string text(static_cast<size_t>(c.length), 'a');
    EXPECT_EQ(pool.store(text.data(), c.length), c.offset);
    pool.assign(1, text);
    EXPECT_EQ(pool.get(1), text);
  }
  StringPool pool(2);
  // 1048576 chars plus the terminator are more than a 1 MiB block, so assign throws and slot 1
  // stays empty.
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
  // Storing empty text returns offset 0.
  EXPECT_EQ(pool.store("", 0), 0);
}

TEST(StringPool, TextStaysInPlaceAcrossGrowingBlocks) {
  const int count = 20000;
  StringPool pool(count);
  std::vector<const char*> texts(count);
  for (int i = 0; i < count; ++i) {
    // Lengths vary with i % 97 so that many blocks fill up. Pointers taken early must still point
    // at the same text at the end.
    pool.assign(i, "label " + std::to_string(i) + std::string(static_cast<size_t>(i % 97), 'x'));
    texts[static_cast<size_t>(i)] = pool.get(i);
  }
  for (int i = 0; i < count; ++i) {
    ASSERT_EQ(pool.get(i), texts[static_cast<size_t>(i)]);
    ASSERT_EQ(pool.get(i), "label " + std::to_string(i) + std::string(static_cast<size_t>(i % 97), 'x'));
  }
}

TEST(StringPool, CloneCopiesSlotsFromOne) {
  StringPool pool(3);
  pool.assign(0, "zero");
  pool.assign(1, "one");
  pool.assign(2, "two");
  // As expected here, clone copies slots 1 and up. Slot 0 comes back empty and the copy's size()
  // is 0.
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
  // The first index handed out is 1. Record 0 still exists and reads as default.
  EXPECT_EQ(pool.allocate(), 1);
  for (int i = 2; i < 32768; ++i) pool.allocate();
  EXPECT_EQ(pool.allocate(), 32768);
  // lastInBlock() returns 0 right after index 32768 is handed out, and record 32768 keeps its
  // value across the next allocation.
  EXPECT_EQ(pool.lastInBlock(), 0);
  EXPECT_EQ(pool.record(32768).line, 0);
  EXPECT_EQ(pool.record(0).line, 0);
  pool.record(32768).line = 9;
  EXPECT_EQ(pool.allocate(), 32769);
  EXPECT_EQ(pool.record(32768).line, 9);
}

TEST(SimpleStructPool, RecordsHandedOutAreDefaultConstructed) {
  SimpleStructPoolUser<Line> user;
  SimpleStructPool<Line> pool(&user);
  // 40000 allocations run past index 32768, and every record handed out must read as default: kind
  // LINE_ARC and weight 0.
  for (int i = 0; i < 40000; ++i) {
    const Line& l = pool.record(pool.allocate());
    ASSERT_EQ(l.kind, uint32_t{LINE_ARC});
    ASSERT_EQ(l.weight, 0.0);
  }
}

TEST(SimpleStructPool, SortedLineIndices) {
  Graph g(2);
  g.addLine(2, 1, LINE_ARC, 0, 1.0);
  g.addLine(1, 2, LINE_ARC, 0, 1.0);
  g.addLine(1, 2, LINE_ARC, 3, 1.0);
  // Line indices run 1..last and slot 0 is included, so the array needs last()+1 entries.
  std::vector<int> order(static_cast<size_t>(g.lines.last()) + 1);
  g.lines.sortedIndices(order.data());
  // Index 0 comes first. After it, the lines from vertex 1 come before the line from vertex 2, and
  // among them relation 0 comes before relation 3.
  EXPECT_EQ(order, (std::vector<int>{0, 2, 3, 1}));
}
