#include "handlers/transforms/engine/LineLabels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "handlers/transforms/engine/VertexLabels.h"
#include "model/TextConversion.h"

std::unique_ptr<VectorString> lineLabelsFromEndings(const Network& network) {
  std::vector<int> edges;
  for (int index : network.allLines(LINE_EDGE)) edges.push_back(index);
  auto labels = std::make_unique<VectorString>(static_cast<int>(edges.size()));
  for (size_t j = 0; j < edges.size(); ++j) {
    const Line& l = network.line(edges[j]);
    const int low = std::min(l.from, l.to);
    const int high = std::max(l.from, l.to);
    (*labels)[static_cast<int>(j) + 1] =
        toWide(labelOrEmpty(network, low)) + L"-" + toWide(labelOrEmpty(network, high));
  }
  return labels;
}
