#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "handlers/linkclustering/engine/CandidateChildLists.h"
#include "handlers/linkclustering/engine/CandidatePair.h"
#include "model/Exceptions.h"

// Fibonacci heap of candidate pairs with lazy deletion. The merge order on equal
// keys is part of the clustering result, so every step below is fixed: new roots
// go to the newest end of the root list, consolidation visits roots from newest
// to oldest, on equal keys the root visited later becomes the parent, the best
// root is chosen by scanning the degree table upwards, and the children of a
// removed root go to the newest end in the order of a child ring in which each
// new child follows the first: the first linked, then newest to oldest.
//
// The root list is an array of record indices, oldest first, and each record's
// children are an array too (CandidateChildLists): removing a root touches no
// other record, and its children are fetched from memory together.
//
// Store keeps the records (PagedCandidateStore or FreeListCandidateStore);
// Before(p, q) is true when record p is strictly better than q.
template <typename Second, typename Before, template <typename> class Store>
class CandidateHeap {
 public:
  using Record = CandidatePair<Second>;

  // Allocates the degree table; throws "Cannot initialize tree!".
  void prepare() {
    release();
    inserted_ = 0;
    degreeTable_.reset(new (std::nothrow) Slot[kSlots]);
    if (!degreeTable_) throw ZarnException(L"Cannot initialize tree!");
    records_.reset();
  }

  // Frees the records, the child lists and the degree table.
  void release() {
    records_.release();
    children_.release();
    std::vector<uint32_t>().swap(roots_);
    degreeTable_.reset();
  }

  void insert(int a, int b, double first, const Second& second) {
    const uint32_t x = records_.allocate();
    Record& r = record(x);
    r.first = first;
    r.a = a;
    r.b = b;
    r.second = second;
    r.degree = 0;
    roots_.push_back(x);
    ++inserted_;
  }

  // Removes and returns the best record for which live(a, b) holds, discarding
  // stale records on the way. Throws "Error: TREE IS EMPTY\n" when none is left.
  template <typename Live>
  Record popBest(Live live) {
    for (;;) {
      if (roots_.empty()) throw ZarnException(L"Error: TREE IS EMPTY\n");
      const uint32_t best = consolidateAndChoose();
      promoteChildren(best);
      const Record result = record(best);
      free(best);
      if (live(result.a, result.b)) return result;
    }
  }

  long long inserted() const { return inserted_; }
  uint32_t size() const { return records_.size(); }

 private:
  static constexpr int kSlots = 32;

  // A root stored in the degree table and its place in the root list.
  struct Slot {
    uint32_t record;
    uint32_t position;
  };

  Record& record(uint32_t i) { return records_[i]; }

  // Child x under parent p; the caller takes x out of the root list.
  void link(uint32_t x, uint32_t p) {
    Record& q = record(p);
    q.children = children_.append(q.children, q.degree, x);
    ++q.degree;
    records_.setParent(x, p);
  }

  // Consolidates the root list, takes the best root out of it and returns it.
  // A root that becomes a child leaves a 0 in its place, removed at the end.
  uint32_t consolidateAndChoose() {
    uint32_t occupied = 0;  // bit k: slot k of the degree table holds a root
    for (size_t i = roots_.size(); i-- > 0;) {
      Slot x{roots_[i], static_cast<uint32_t>(i)};
      // Its child list is written if it becomes a parent below.
      const Record& visited = record(x.record);
      if (visited.degree > 0) __builtin_prefetch(children_.list(visited.children, visited.degree));
      for (;;) {
        const int k = record(x.record).degree;
        const uint32_t bit = 1u << k;
        if ((occupied & bit) == 0) {
          degreeTable_[k] = x;
          occupied |= bit;
          break;
        }
        occupied &= ~bit;
        const Slot e = degreeTable_[k];
        if (before_(record(e.record), record(x.record))) {
          link(x.record, e.record);
          roots_[x.position] = 0;
          x = e;
        } else {
          link(e.record, x.record);
          roots_[e.position] = 0;
        }
      }
    }
    Slot best{0, 0};
    for (uint32_t slots = occupied; slots != 0; slots &= slots - 1) {
      const Slot e = degreeTable_[__builtin_ctz(slots)];
      if (best.record == 0 || before_(record(e.record), record(best.record))) best = e;
    }
    roots_[best.position] = 0;
    roots_.erase(std::remove(roots_.begin(), roots_.end(), 0u), roots_.end());
    return best.record;
  }

  // The children of removed root x become roots, first linked first, then from
  // newest to oldest; their records are fetched for the next consolidation.
  void promoteChildren(uint32_t x) {
    Record& r = record(x);
    const int degree = r.degree;
    if (degree == 0) return;
    const uint32_t* list = children_.list(r.children, degree);
    promote(list[0]);
    for (int i = degree - 1; i > 0; --i) promote(list[i]);
    children_.free(r.children, degree);
    r.degree = 0;
  }

  void promote(uint32_t c) {
    __builtin_prefetch(&record(c));
    records_.setParent(c, 0);
    roots_.push_back(c);
  }

  // Frees record x; a store that moves its last record into x's place gets
  // every reference to the moved record redirected.
  void free(uint32_t x) {
    const uint32_t moved = records_.free(x);
    if (moved == 0) return;
    const uint32_t p = records_.parent(x);
    uint32_t* list = p == 0 ? roots_.data() : children_.list(record(p).children, record(p).degree);
    while (*list != moved) ++list;
    *list = x;
    const Record& r = record(x);
    if (r.degree == 0) return;
    const uint32_t* children = children_.list(r.children, r.degree);
    for (int i = 0; i < r.degree; ++i) records_.setParent(children[i], x);
  }

  Store<Record> records_;
  CandidateChildLists children_;
  std::vector<uint32_t> roots_;  // oldest first
  std::unique_ptr<Slot[]> degreeTable_;
  long long inserted_ = 0;
  Before before_;
};
