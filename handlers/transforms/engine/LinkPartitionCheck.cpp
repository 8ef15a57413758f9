/*
 * Validates a link partition in one phase over its entries and a final step. The phase checks the
 * size and each cluster number while it counts the distinct numbers; the step compares that count
 * with the highest number.
 */
#include "handlers/transforms/engine/LinkPartitionCheck.h"

#include "model/Exceptions.h"
#include "model/TextConversion.h"

LinkClusterCounter::LinkClusterCounter(const Graph& network, const Partition& p, PhasedWork& work)
    : network_(network), partition_(p) {
  work.addPhase(
      [this] {
        const int m = partition_.size();
        if (m != network_.lineCount)
          throw ZarnException(formatText("Link partition size %d differs from the network's line count %d", m,
                                         network_.lineCount));
        seen_.assign(static_cast<size_t>(m) + 1, false);
        return static_cast<long long>(m);
      },
      [this](long long first, long long last) {
        for (int k = int(first) + 1; k <= int(last); ++k) take(k);
      });
  work.addStep([this] { checkNumbering(); });
}

void LinkClusterCounter::take(int k) {
  const int m = partition_.size();
  const int c = partition_[k];
  // No valid cluster number can exceed m, since m lines form at most m clusters.
  if (c < 1 || c > m)
    throw ZarnException(formatText("Link partition cluster %d of line %d is outside 1..%d", c, k, m));
  if (!seen_[static_cast<size_t>(c)]) {
    seen_[static_cast<size_t>(c)] = true;
    ++count_;
  }
  if (c > highest_) highest_ = c;
}

void LinkClusterCounter::checkNumbering() {
  seen_ = std::vector<bool>();
  // Every number lies in 1..highest_, so the distinct count equals highest_ only when no number is
  // missing. Clusters 1, 3, 3 give count 2 and highest 3, and the step throws.
  if (highest_ != count_)
    throw ZarnException(formatText(
        "Link partition clusters are not numbered 1..%d without gaps (highest is %d)", count_, highest_));
}

int linkClusterCount(const Graph& network, const Partition& p) {
  PhasedWork work;
  LinkClusterCounter counter(network, p, work);
  work.runToEnd();
  return counter.count();
}
