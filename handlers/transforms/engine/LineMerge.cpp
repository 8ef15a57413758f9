/*
 * Merges runs of equal lines (same from, to, kind and relation) into one line per run. A phase
 * walks the sorter's order, adding each line to the open group or emitting the group and opening a
 * new one. A final step emits the last group. A line is compared only with its group's first line,
 * so equal lines must be adjacent in the sorter's order.
 */
#include "handlers/transforms/engine/LineMerge.h"

#include <algorithm>

namespace {
bool sameGroup(const Line& a, const Line& b) {
  return a.from == b.from && a.to == b.to && a.kind == b.kind && a.relation == b.relation;
}

float startValue(int rule, const Line& first) {
  // Count and single start at 1. Sum, min and max start from the first weight: weights 2 and 5
  // give 7, 2, 2 or 5 for sum, count, min or max.
  return rule == MERGE_COUNT || rule == MERGE_SINGLE ? 1.0f : static_cast<float>(first.weight);
}

float valueWith(int rule, float value, const Line& further) {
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
      // MERGE_SINGLE, and any other rule, keeps the value at 1.
      return 1.0f;
  }
}
}  // namespace

// Accepts the constants from MERGE_SUM through MERGE_SINGLE, taken as one contiguous range.
bool isMergeRule(int rule) { return rule >= MERGE_SUM && rule <= MERGE_SINGLE; }

LineMerger::LineMerger(const Graph& source, int rule, Graph& target, PhasedWork& work)
    : source_(source), rule_(rule), target_(target), sorter_(source, work) {
  work.addPhase([this] { return static_cast<long long>(sorter_.order().size()); },
                [this](long long first, long long last) {
                  for (auto i = static_cast<size_t>(first); i < static_cast<size_t>(last); ++i) takeIn(i);
                });
  // takeIn emits a group only when the next group begins, so this step adds the last one.
  work.addStep([this] { endGroup(); });
}

void LineMerger::takeIn(size_t i) {
  const Line& line = source_.line(sorter_.order()[i]);
  if (first_ && sameGroup(*first_, line)) {
    value_ = valueWith(rule_, value_, line);
    return;
  }
  endGroup();
  first_ = &line;
  value_ = startValue(rule_, line);
}

void LineMerger::endGroup() {
  // With no lines there is no open group, and nothing is added.
  if (first_) target_.addLine(first_->from, first_->to, first_->kind, first_->relation, value_);
}
