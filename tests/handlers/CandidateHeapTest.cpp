#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "handlers/linkclustering/engine/CandidateHeap.h"
#include "handlers/linkclustering/engine/FreeListCandidateStore.h"
#include "handlers/linkclustering/engine/PagedCandidateStore.h"

namespace {

struct FirstLess {
  bool operator()(const CandidatePair<int>& p, const CandidatePair<int>& q) const {
    return p.first < q.first;
  }
};

template <typename Heap>
class CandidateHeapTest : public ::testing::Test {};

using Heaps = ::testing::Types<CandidateHeap<int, FirstLess, PagedCandidateStore>,
                               CandidateHeap<int, FirstLess, FreeListCandidateStore>>;
TYPED_TEST_SUITE(CandidateHeapTest, Heaps);

const auto allLive = [](int, int) { return true; };

}  // namespace

// Equal keys: the order follows the heap's consolidation and link rules, not
// insertion order. Traced by hand: A B C D go in; A comes out and leaves B and
// C[D] as roots; E goes in; B comes out and leaves E and C[D]; E is next.
TYPED_TEST(CandidateHeapTest, EqualKeysFollowTheConsolidationOrder) {
  TypeParam heap;
  heap.prepare();
  std::string order;
  for (char c : std::string("ABCD")) heap.insert(c, 0, 0.0, 0);
  order += char(heap.popBest(allLive).a);
  heap.insert('E', 0, 0.0, 0);
  while (heap.size() > 0) order += char(heap.popBest(allLive).a);
  EXPECT_EQ(order, "ABECD");
}

TYPED_TEST(CandidateHeapTest, SkipsStaleRecordsAndReportsAnEmptyHeap) {
  TypeParam heap;
  heap.prepare();
  heap.insert(1, 2, 0.5, 7);
  heap.insert(3, 4, 0.1, 8);
  heap.insert(5, 6, 0.9, 9);
  const auto best = heap.popBest([](int a, int) { return a != 3; });
  EXPECT_EQ(best.a, 1);
  EXPECT_EQ(best.second, 7);
  EXPECT_EQ(heap.size(), 1u);
  EXPECT_EQ(heap.inserted(), 3);
  try {
    heap.popBest([](int, int) { return false; });
    FAIL() << "no exception";
  } catch (const ZarnException& e) {
    EXPECT_STREQ(e.what(), "Error: TREE IS EMPTY\n");
  }
}

// Several pages of records moved around by removals still come out in key order.
TYPED_TEST(CandidateHeapTest, PopsInKeyOrderAcrossPages) {
  TypeParam heap;
  heap.prepare();
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> key(0.0, 1.0);
  std::multiset<double> expected;
  int id = 0;
  for (int round = 0; round < 20; ++round) {
    for (int i = 0; i < 700; ++i) {
      const double k = key(rng);
      heap.insert(++id, 0, k, 0);
      expected.insert(k);
    }
    for (int i = 0; i < 400; ++i) {
      ASSERT_EQ(heap.popBest(allLive).first, *expected.begin());
      expected.erase(expected.begin());
    }
  }
  while (!expected.empty()) {
    ASSERT_EQ(heap.popBest(allLive).first, *expected.begin());
    expected.erase(expected.begin());
  }
  EXPECT_EQ(heap.size(), 0u);
}
