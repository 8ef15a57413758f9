#pragma once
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

// Adds to `target` one line per group of lines of `source` that are equal in
// (from, to, kind, relation), in ascending order of that key. An edge stored
// as (u, v) and one stored as (v, u) are different groups. Requires isMergeRule(rule).
void mergeRepeatedLines(const Graph& source, int rule, Graph& target);
