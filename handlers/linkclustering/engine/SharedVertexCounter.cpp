/*
 * Keeps each vertex's holder list in one flat array. prepare reserves shareCount[v] slots per
 * vertex, addHolder fills them, and merged rewrites them as groups join. count tallies one group's
 * shared vertices against all other groups at once, and caches that tally until a merge happens or
 * a different first group is asked for.
 */
#include "handlers/linkclustering/engine/SharedVertexCounter.h"

#include <algorithm>

void SharedVertexCounter::prepare(const std::vector<int>& shareCount, int groupCount) {
  offset_.assign(shareCount.size(), 0);
  length_.assign(shareCount.size(), 0);
  int total = 0;
  for (size_t v = 0; v < shareCount.size(); ++v) {
    // Prefix sums give each vertex a fixed slice: shareCount {0, 2, 3} gives offsets {0, 0, 2} and
    // 5 slots. After addHolder the lists only shrink, so a slice never overflows.
    offset_[v] = total;
    total += shareCount[v];
  }
  holders_.assign(static_cast<size_t>(total), 0);
  tally_.assign(static_cast<size_t>(groupCount), 0);
  touched_.clear();
  tallied_ = -1;
}

void SharedVertexCounter::addHolder(int v, int index) {
  holders(v)[length_[static_cast<size_t>(v)]++] = index;
}

void SharedVertexCounter::replace(int v, int from, int to) {
  int* h = holders(v);
  *std::find(h, h + length_[static_cast<size_t>(v)], from) = to;
}

void SharedVertexCounter::merged(const LCGroup& a, const LCGroup& b, const LCGroup& c) {
  tallied_ = -1;
  // After this loop c holds every vertex a held. A vertex of b that already lists c is therefore
  // one both parts shared.
  for (int v : a.boundary) replace(v, a.index(), c.index());
  for (int v : b.boundary) {
    int* h = holders(v);
    int& length = length_[static_cast<size_t>(v)];
    int* end = h + length;
    if (std::find(h, end, c.index()) == end) {
      replace(v, b.index(), c.index());
      continue;
    }
    // Shared by a and b: c holds it once; with no other holder it is interior.
    *std::find(h, end, b.index()) = end[-1];
    --length;
    if (length == 1) length = 0;
  }
}

int SharedVertexCounter::count(const LCGroup& a, const LCGroup& b) {
  if (tallied_ != a.index()) {
    // Only the entries raised by the previous tally are zeroed, so the reset costs no more than
    // that earlier tally did.
    for (int g : touched_) tally_[static_cast<size_t>(g)] = 0;
    touched_.clear();
    for (int v : a.boundary) {
      const int* h = holders(v);
      for (int i = 0; i < length_[static_cast<size_t>(v)]; ++i) {
        const int g = h[i];
        // Each holder g other than a gains one for every boundary vertex of a that it holds, so
        // tally_[g] ends as the shared count.
        if (g != a.index() && tally_[static_cast<size_t>(g)]++ == 0) touched_.push_back(g);
      }
    }
    tallied_ = a.index();
  }
  return tally_[static_cast<size_t>(b.index())];
}

void SharedVertexCounter::release() {
  // Swapping with empty vectors frees the memory, which clear would keep.
  std::vector<int>().swap(offset_);
  std::vector<int>().swap(length_);
  std::vector<int>().swap(holders_);
  std::vector<int>().swap(tally_);
  std::vector<int>().swap(touched_);
}
