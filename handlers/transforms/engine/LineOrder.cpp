/*
 * Sorts line indices in five phases of a PhasedWork. The phases count the lines per first
 * endpoint, turn the counts into bucket starts by a prefix sum, scatter each line's key into its
 * bucket, sort each bucket with keyLess, then copy the indices to order_ and free the scratch
 * vectors. Each phase's count reads what earlier phases built, so the phases must run in the order
 * they are added.
 */
#include "handlers/transforms/engine/LineOrder.h"

#include <algorithm>

// Leaves out from, since keys are compared only inside one first endpoint's bucket.
bool LineSorter::keyLess(const LineKey& a, const LineKey& b) {
  if (a.to != b.to) return a.to < b.to;
  if (a.kind != b.kind) return a.kind < b.kind;
  return a.relation < b.relation;
}

LineSorter::LineSorter(const Graph& graph, PhasedWork& work) : graph_(graph) {
  const auto slots = [this] { return static_cast<long long>(graph_.lines.last()); };
  work.addPhase(
      [this, slots] {
        bucketStart_.assign(static_cast<size_t>(graph_.vertexCount) + 2, 0);
        return slots();
      },
      [this](long long first, long long last) {
        // Each count lands one slot above its endpoint, so the prefix sum turns the counts into
        // bucket starts. With vertexCount 3 and lines from 1, 1 and 3, the counts [0,0,2,0,1]
        // become [0,0,2,2,3]: bucket 1 starts at 0, buckets 2 and 3 start at 2, and there are 3
        // keys in all.
        for (int index : graph_.linesBetween(int(first) + 1, int(last)))
          ++bucketStart_[static_cast<size_t>(graph_.line(index).from) + 1];
      });
  work.addPhase([this] { return static_cast<long long>(bucketStart_.size()) - 1; },
                [this](long long first, long long last) {
                  for (auto v = static_cast<size_t>(first) + 1; v <= static_cast<size_t>(last); ++v)
                    bucketStart_[v] += bucketStart_[v - 1];
                });
  work.addPhase(
      [this, slots] {
        keys_.resize(static_cast<size_t>(bucketStart_.back()));
        fill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
        return slots();
      },
      [this](long long first, long long last) {
        for (int index : graph_.linesBetween(int(first) + 1, int(last))) {
          const Line& l = graph_.line(index);
          keys_[static_cast<size_t>(fill_[static_cast<size_t>(l.from)]++)] = {l.to, l.kind, l.relation,
                                                                              index};
        }
      });
  work.addPhase(
      [this] {
        fill_ = std::vector<int>();
        return static_cast<long long>(keys_.size());
      },
      [this](long long, long long last) {
        // A bucket is sorted whole in the chunk where it begins, even when it reaches past last;
        // buckets that start at the key count are empty and are skipped.
        for (; sortedBuckets_ + 1 < bucketStart_.size() && bucketStart_[sortedBuckets_] < last;
             ++sortedBuckets_)
          std::sort(keys_.begin() + bucketStart_[sortedBuckets_],
                    keys_.begin() + bucketStart_[sortedBuckets_ + 1], keyLess);
      });
  work.addPhase(
      [this] {
        order_.resize(keys_.size());
        return static_cast<long long>(keys_.size());
      },
      [this](long long first, long long last) {
        for (auto i = static_cast<size_t>(first); i < static_cast<size_t>(last); ++i)
          order_[i] = keys_[i].index;
        if (static_cast<size_t>(last) == keys_.size()) {
          keys_ = std::vector<LineKey>();
          bucketStart_ = std::vector<int>();
        }
      });
}

std::vector<int> sortedLineIndices(const Graph& graph) {
  PhasedWork work;
  LineSorter sorter(graph, work);
  work.runToEnd();
  return sorter.takeOrder();
}
