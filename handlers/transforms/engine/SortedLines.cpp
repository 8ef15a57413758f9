/*
 * Copies a network's lines in the order a LineSorter finds, either as found or read from the end.
 */
#include "handlers/transforms/engine/SortedLines.h"

#include <vector>

#include "handlers/transforms/engine/NetworkShape.h"

SortedLines::SortedLines(const Network& source, bool descending)
    : source_(source), sorted_(emptyNetworkLike(source)), sorter_(source, *this) {
  // sorter_ is built in the initialiser list, so its phases come before this one and the order is
  // complete when this count runs.
  addPhase([this] { return static_cast<long long>(sorter_.order().size()); },
           [this, descending](long long first, long long last) {
             const std::vector<int>& order = sorter_.order();
             for (auto i = static_cast<size_t>(first); i < static_cast<size_t>(last); ++i)
               copyLine(source_, order[descending ? order.size() - 1 - i : i], *sorted_);
           });
}

std::unique_ptr<Network> sortedLinesCopy(const Network& source, bool descending) {
  SortedLines sorted(source, descending);
  sorted.runToEnd();
  return sorted.takeResult();
}
