#include "handlers/transforms/engine/AuthorClusterNetwork.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "handlers/transforms/engine/LinkPartitionCheck.h"
#include "handlers/transforms/engine/VertexLabels.h"
#include "model/TextConversion.h"

std::unique_ptr<Network> authorClusterNetwork(const Network& g, const Partition& p) {
  const int clusters = linkClusterCount(g, p);
  const int n = g.vertexCount;

  // (cluster, author) pairs packed so that sorting orders by cluster, then author.
  std::vector<uint64_t> members;
  members.reserve(2 * static_cast<size_t>(p.size()));
  for (int k = 1; k <= p.size(); ++k) {
    const uint64_t c = static_cast<uint64_t>(p[k]) << 32;
    members.push_back(c | static_cast<uint32_t>(g.line(k).from));
    members.push_back(c | static_cast<uint32_t>(g.line(k).to));
  }
  std::sort(members.begin(), members.end());
  members.erase(std::unique(members.begin(), members.end()), members.end());

  auto joined = std::make_unique<Network>(n + clusters);
  joined->twoMode = true;
  joined->firstModeCount = n;
  joined->secondModeCount = clusters;
  joined->labels = std::make_unique<StringPool>(n + clusters + 1);
  for (int v = 1; v <= n; ++v) joined->labels->assign(v, labelOrEmpty(g, v));
  for (int c = 1; c <= clusters; ++c) joined->labels->assign(n + c, formatText("link cluster %d", c));
  for (uint64_t member : members) {
    const int cluster = static_cast<int>(member >> 32);
    const int author = static_cast<int>(member & 0xFFFFFFFFu);
    joined->addLine(author, n + cluster, LINE_EDGE, 0, 1.0);
  }
  return joined;
}
