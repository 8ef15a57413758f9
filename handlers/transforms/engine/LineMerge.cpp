#include "handlers/transforms/engine/LineMerge.h"

#include <algorithm>
#include <vector>

#include "handlers/transforms/engine/LineOrder.h"

namespace {
bool sameGroup(const Line& a, const Line& b) {
  return a.from == b.from && a.to == b.to && a.kind == b.kind && a.relation == b.relation;
}

float startValue(int rule, const Line& first) {
  return rule == MERGE_COUNT || rule == MERGE_SINGLE ? 1.0f : static_cast<float>(first.weight);
}

float takeIn(int rule, float value, const Line& further) {
  const float w = static_cast<float>(further.weight);
  switch (rule) {
    case MERGE_SUM:
      return value + w;
    case MERGE_COUNT:
      return value + 1.0f;
    case MERGE_MIN:
      return std::min(value, w);
    case MERGE_MAX:
      return std::max(value, w);
    default:
      return 1.0f;
  }
}
}  // namespace

bool isMergeRule(int rule) { return rule >= MERGE_SUM && rule <= MERGE_SINGLE; }

void mergeRepeatedLines(const Graph& source, int rule, Graph& target) {
  const std::vector<int> order = sortedLineIndices(source);
  size_t i = 0;
  while (i < order.size()) {
    const Line& first = source.line(order[i]);
    float value = startValue(rule, first);
    size_t j = i + 1;
    for (; j < order.size() && sameGroup(first, source.line(order[j])); ++j)
      value = takeIn(rule, value, source.line(order[j]));
    target.addLine(first.from, first.to, first.kind, first.relation, value);
    i = j;
  }
}
