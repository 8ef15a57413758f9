#include "handlers/transforms/engine/LinkPartitionCheck.h"

#include <vector>

#include "model/Exceptions.h"
#include "model/TextConversion.h"

int linkClusterCount(const Graph& network, const Partition& p) {
  const int m = p.size();
  if (m != network.lineCount)
    throw ZarnException(
        formatText("Link partition size %d differs from the network's line count %d", m, network.lineCount));
  std::vector<bool> seen(static_cast<size_t>(m) + 1, false);
  int count = 0;
  int highest = 0;
  for (int k = 1; k <= m; ++k) {
    const int c = p[k];
    if (c < 1 || c > m)
      throw ZarnException(formatText("Link partition cluster %d of line %d is outside 1..%d", c, k, m));
    if (!seen[static_cast<size_t>(c)]) {
      seen[static_cast<size_t>(c)] = true;
      ++count;
    }
    if (c > highest) highest = c;
  }
  if (highest != count)
    throw ZarnException(formatText(
        "Link partition clusters are not numbered 1..%d without gaps (highest is %d)", count, highest));
  return count;
}
