#pragma once
#include <memory>
#include <vector>

#include "handlers/linkclustering/engine/CandidateHeap.h"
#include "handlers/linkclustering/engine/LCGroup.h"

// Per-run state an engine keeps besides the driver's: the 2m-1 group objects
// handed out in index order, the candidate heap and the last popped key.
template <typename Group, typename Second, typename Before, template <typename> class Store>
class LCEngineState {
 public:
  using Record = CandidatePair<Second>;

  void prepare(int edgeCount) {
    groups_.reset(new Group[static_cast<size_t>(2 * edgeCount - 1)]);
    merged_.assign(static_cast<size_t>(2 * edgeCount - 1), false);
    nextGroup_ = 0;
    heap_.prepare();
  }

  void release() {
    heap_.release();
    groups_.reset();
    std::vector<bool>().swap(merged_);
  }

  Group* newGroup() { return &groups_[nextGroup_++]; }

  void insert(const LCGroup& a, const LCGroup& b, double first, const Second& second) {
    heap_.insert(a.index(), b.index(), first, second);
  }

  // Pops the best candidate whose groups are both live and keeps its key. The
  // driver merges the pair at once, so both groups are dead from here on; the
  // flags are kept apart from the group objects, as most popped pairs are stale
  // and the test should not touch two cold groups each time.
  double popBest(LCGroup*& a, LCGroup*& b) {
    last_ = heap_.popBest([this](int x, int y) { return !merged_[x] && !merged_[y]; });
    merged_[last_.a] = true;
    merged_[last_.b] = true;
    a = &groups_[last_.a];
    b = &groups_[last_.b];
    return last_.first;
  }

  const Record& lastKey() const { return last_; }
  long long inserted() const { return heap_.inserted(); }

 private:
  CandidateHeap<Second, Before, Store> heap_;
  std::unique_ptr<Group[]> groups_;
  std::vector<bool> merged_;
  int nextGroup_ = 0;
  Record last_{};
};
