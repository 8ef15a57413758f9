#include "handlers/linkclustering/LinkClusteringTrivial.h"

#include <algorithm>
#include <cmath>

namespace {

// Number of elements common to two ascending sets. A small set is probed into
// a much larger one; otherwise both are walked together.
int commonCount(const LCIndexSet& x, const LCIndexSet& y) {
  const LCIndexSet& small = x.size() <= y.size() ? x : y;
  const LCIndexSet& large = x.size() <= y.size() ? y : x;
  int count = 0;
  if (small.size() * 8 < large.size()) {
    for (int v : small) count += static_cast<int>(large.count(v));
    return count;
  }
  auto i = x.begin();
  auto j = y.begin();
  while (i != x.end() && j != y.end()) {
    if (*i < *j) {
      ++i;
    } else if (*j < *i) {
      ++j;
    } else {
      ++count;
      ++i;
      ++j;
    }
  }
  return count;
}

}  // namespace

LinkClusteringTrivial::~LinkClusteringTrivial() = default;

void LinkClusteringTrivial::prepare() { state_.prepare(edgeCount()); }

void LinkClusteringTrivial::release() { state_.release(); }

LCGroup* LinkClusteringTrivial::newGroup() { return state_.newGroup(); }

void LinkClusteringTrivial::initGroup(LCGroup& group, int line, int first, int second) {
  initLeaf(group, line, first, second);
  static_cast<LCGroupTrivial&>(group).vertexCount = 2;
}

void LinkClusteringTrivial::finishInit() { pruneLeafBoundaries(); }

void LinkClusteringTrivial::addCandidate(LCGroup& a, LCGroup& b) {
  const auto& ga = static_cast<const LCGroupTrivial&>(a);
  const auto& gb = static_cast<const LCGroupTrivial&>(b);
  const int shared = commonCount(ga.boundary, gb.boundary);
  const int unionSize = ga.vertexCount + gb.vertexCount - shared;
  // These forms are fixed (pow for c^4, no contraction) because ties between
  // keys decide the merge order, and the hierarchy must not depend on the
  // compiler or its flags.
  const double c = double(unionSize - shared) / double(unionSize);
  const double formed = std::max(ga.formationDissimilarity, gb.formationDissimilarity);
  const double dissimilarity = formed + ((1.0 - formed) * std::pow(c, 4.0));
  state_.insert(a, b, dissimilarity, unionSize);
}

double LinkClusteringTrivial::popBest(LCGroup*& a, LCGroup*& b) { return state_.popBest(a, b); }

void LinkClusteringTrivial::mergeGroups(LCGroup& a, LCGroup& b, LCGroup& c) {
  LinkClustering::mergeGroups(a, b, c);
  auto& gc = static_cast<LCGroupTrivial&>(c);
  gc.boundary.swap(a.boundary);
  gc.vertexCount = state_.lastKey().second;
  gc.formationDissimilarity = state_.lastKey().first;
  mergeBoundary(c, b, [](int) {});
}
