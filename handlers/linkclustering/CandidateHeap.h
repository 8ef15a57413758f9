#pragma once
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "handlers/linkclustering/CandidatePair.h"
#include "model/Exceptions.h"

// Fibonacci heap of candidate pairs with lazy deletion. The merge order on equal
// keys is part of the clustering result, so every step below is fixed: roots form
// a circular list with a sentinel, new roots go to its newest end, consolidation
// visits roots from newest to oldest, on equal keys the root visited later
// becomes the parent, the best root is chosen by scanning the degree table
// upwards, and the children of a removed root go to the newest end in child-ring
// order starting with the first child.
//
// Store keeps the records (PagedCandidateStore or FreeListCandidateStore);
// Before(p, q) is true when record p is strictly better than q.
template <typename Second, typename Before, template <typename> class Store>
class CandidateHeap {
 public:
  using Record = CandidatePair<Second>;

  // Allocates the degree table and the sentinel; throws "Cannot initialize tree!".
  void prepare() {
    release();
    inserted_ = 0;
    degreeTable_.reset(new (std::nothrow) uint32_t[kSlots]);
    if (!degreeTable_) throw ZarnException(L"Cannot initialize tree!");
    for (int k = 0; k < kSlots; ++k) degreeTable_[k] = 0;
    records_.reset();
    Record& s = record(0);
    s = Record();
    s.next = s.prev = 0;
  }

  // Frees every page and the degree table.
  void release() {
    records_.release();
    degreeTable_.reset();
  }

  void insert(int a, int b, double first, const Second& second) {
    const uint32_t x = records_.allocate();
    Record& r = record(x);
    r.child = 0;
    r.a = a;
    r.b = b;
    r.first = first;
    r.second = second;
    r.degree = 0;
    appendRoot(x);
    ++inserted_;
  }

  // Removes and returns the best record for which live(a, b) holds, discarding
  // stale records on the way. Throws "Error: TREE IS EMPTY\n" when none is left.
  template <typename Live>
  Record popBest(Live live) {
    for (;;) {
      if (record(0).next == 0) throw ZarnException(L"Error: TREE IS EMPTY\n");
      const uint32_t best = consolidateAndChoose();
      removeRoot(best);
      const Record result = record(best);
      records_.free(best);
      if (live(result.a, result.b)) return result;
    }
  }

  long long inserted() const { return inserted_; }
  uint32_t size() const { return records_.size(); }

 private:
  static constexpr int kSlots = 32;

  Record& record(uint32_t i) { return records_[i]; }

  void appendRoot(uint32_t x) {
    Record& s = record(0);
    Record& r = record(x);
    r.prev = s.prev;
    r.next = 0;
    record(s.prev).next = x;
    s.prev = x;
  }

  void unlink(uint32_t x) {
    Record& r = record(x);
    record(r.prev).next = r.next;
    record(r.next).prev = r.prev;
  }

  // Child x under parent p; x leaves the root list. A parent's `child` is its
  // newest child and each child's `next` the one linked before it, so linking
  // touches only x and p. Children are still taken in the order of a child ring
  // where each new child follows the first: the first linked, then newest to oldest.
  void link(uint32_t x, uint32_t p) {
    unlink(x);
    Record& r = record(x);
    Record& q = record(p);
    records_.setParent(x, p);
    r.next = q.child;
    q.child = x;
    ++q.degree;
  }

  uint32_t consolidateAndChoose() {
    int highest = 0;
    uint32_t r = record(0).prev;
    while (r != 0) {
      const uint32_t older = record(r).prev;
      uint32_t x = r;
      for (;;) {
        const int k = record(x).degree;
        const uint32_t e = degreeTable_[k];
        if (e == 0) {
          degreeTable_[k] = x;
          if (k > highest) highest = k;
          break;
        }
        degreeTable_[k] = 0;
        if (before_(record(e), record(x))) {
          link(x, e);
          x = e;
        } else {
          link(e, x);
        }
      }
      r = older;
    }
    uint32_t best = 0;
    for (int k = 0; k <= highest; ++k) {
      const uint32_t e = degreeTable_[k];
      if (e == 0) continue;
      degreeTable_[k] = 0;
      if (best == 0 || before_(record(e), record(best))) best = e;
    }
    return best;
  }

  // Root x leaves the root list; its children become roots: the first linked,
  // then the others from newest to oldest.
  void removeRoot(uint32_t x) {
    unlink(x);
    Record& r = record(x);
    const int degree = r.degree;
    uint32_t children[kSlots];
    uint32_t c = r.child;
    for (int i = 0; i < degree; ++i) {
      children[i] = c;
      c = record(c).next;
    }
    if (degree > 0) appendChildRoot(children[degree - 1]);
    for (int i = 0; i + 1 < degree; ++i) appendChildRoot(children[i]);
    r.child = 0;
    r.degree = 0;
  }

  void appendChildRoot(uint32_t c) {
    records_.setParent(c, 0);
    appendRoot(c);
  }

  Store<Record> records_;
  std::unique_ptr<uint32_t[]> degreeTable_;
  long long inserted_ = 0;
  Before before_;
};
