#include "handlers/transforms/engine/KeywordClusterJoin.h"

#include <cstdint>
#include <map>
#include <unordered_set>
#include <vector>

#include "handlers/ClusterColor.h"
#include "handlers/transforms/engine/LinkPartitionCheck.h"
#include "handlers/transforms/engine/VertexLabels.h"
#include "model/Exceptions.h"
#include "model/TextConversion.h"

KeywordClusterJoin::KeywordClusterJoin(const Network& g, const Network& w, const Partition& p) {
  const int clusters = linkClusterCount(g, p);
  const int firstMode = w.firstModeCount;
  const int keywords = w.secondModeCount;

  // Per cluster: the number of its vertices and the summed value of each keyword.
  std::vector<int> vertexCount(static_cast<size_t>(clusters) + 1, 0);
  std::vector<std::map<int, double>> weight(static_cast<size_t>(clusters) + 1);
  std::unordered_set<uint64_t> member;
  for (int k = 1; k <= p.size(); ++k) {
    const int c = p[k];
    for (int v : {g.line(k).from, g.line(k).to}) {
      if (!member.insert(static_cast<uint64_t>(c) << 32 | static_cast<uint32_t>(v)).second) continue;
      ++vertexCount[static_cast<size_t>(c)];
      if (v > w.vertexCount)
        throw ZarnException(
            formatText("Keyword network has no vertex %d (it has %d vertices)", v, w.vertexCount));
      for (int line : w.incidentLines(v, EDGES_ONLY)) {
        const int other = w.opposite(line, v);
        const int q = other - firstMode;
        if (q < 1 || q > keywords)
          throw ZarnException(formatText(
              "Keyword network: vertex %d has an edge to vertex %d, outside its second mode %d..%d", v, other,
              firstMode + 1, firstMode + keywords));
        weight[static_cast<size_t>(c)][q] += w.line(line).weight;
      }
    }
  }

  network = std::make_unique<Network>(clusters + keywords);
  network->twoMode = true;
  network->firstModeCount = clusters;
  network->secondModeCount = keywords;
  network->labels = std::make_unique<StringPool>(clusters + keywords + 1);
  for (int c = 1; c <= clusters; ++c) network->labels->assign(c, formatText("link cluster %d", c));
  for (int q = 1; q <= keywords; ++q) network->labels->assign(clusters + q, labelOrEmpty(w, firstMode + q));
  for (int c = 1; c <= clusters; ++c)
    for (const auto& [q, sum] : weight[static_cast<size_t>(c)])
      network->addLine(c, clusters + q, LINE_EDGE, 0, sum / vertexCount[static_cast<size_t>(c)]);

  colors = std::make_unique<VectorInt>(clusters);
  for (int c = 1; c <= clusters; ++c) (*colors)[c] = clusterColor(c);
}
