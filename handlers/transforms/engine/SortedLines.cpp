#include "handlers/transforms/engine/SortedLines.h"

#include <vector>

#include "handlers/transforms/engine/LineOrder.h"
#include "handlers/transforms/engine/NetworkShape.h"

std::unique_ptr<Network> sortedLinesCopy(const Network& source, bool descending) {
  auto sorted = emptyNetworkLike(source);
  const std::vector<int> order = sortedLineIndices(source);
  if (descending) {
    for (auto it = order.rbegin(); it != order.rend(); ++it) copyLine(source, *it, *sorted);
  } else {
    for (int index : order) copyLine(source, index, *sorted);
  }
  return sorted;
}
