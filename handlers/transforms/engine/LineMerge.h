#pragma once
#include <memory>

#include "handlers/transforms/engine/LineOrder.h"
#include "handlers/transforms/engine/PhasedWork.h"
#include "model/Graph.h"

// How the value of a group of repeated lines is formed (the SUB_OPTION of
// line removal). Values are accumulated in single precision.
enum MergeRule {
  MERGE_SUM = 0,     // sum of the values
  MERGE_COUNT = 1,   // number of lines
  MERGE_MIN = 2,     // smallest value
  MERGE_MAX = 3,     // largest value
  MERGE_SINGLE = 4,  // 1
};

bool isMergeRule(int rule);

// Adds to `target`, as phases of a work, one line per group of lines of
// `source` that are equal in (from, to, kind, relation), in ascending order of
// that key. An edge stored as (u, v) and one stored as (v, u) are different
// groups. Requires isMergeRule(rule); source, target and the merger must
// outlive the work.
class LineMerger {
 public:
  LineMerger(const Graph& source, int rule, Graph& target, PhasedWork& work);

 private:
  // Takes in the line at position i of the order: it joins the group under
  // way or, when it differs, ends that group and starts its own.
  void takeIn(size_t i);
  void endGroup();

  const Graph& source_;
  const int rule_;
  Graph& target_;
  LineSorter sorter_;
  const Line* first_ = nullptr;  // the first line of the group under way, if any
  float value_ = 0.0f;           // the group's value so far
};
