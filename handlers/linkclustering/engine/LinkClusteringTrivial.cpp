/*
 * Scores candidate pairs by how many vertices they share. finishInit registers every leaf's
 * remaining boundary vertices with sharedVertices_. addCandidate asks it for the shared count of
 * two groups and inserts the resulting key into state_. mergeGroups updates the counter, then the
 * boundary, vertex count and formation dissimilarity of the new group. The counter must learn of a
 * merge before the boundaries move.
 */
#include "handlers/linkclustering/engine/LinkClusteringTrivial.h"

#include <algorithm>
#include <cmath>

LinkClusteringTrivial::~LinkClusteringTrivial() = default;

void LinkClusteringTrivial::prepare() { state_.prepare(edgeCount()); }

void LinkClusteringTrivial::release() {
  state_.release();
  sharedVertices_.release();
}

LCGroup* LinkClusteringTrivial::newGroup() { return state_.newGroup(); }

void LinkClusteringTrivial::initGroup(LCGroup& group, int line, int first, int second) {
  initLeaf(group, line, first, second);
  // A leaf is one line, so it covers its two endpoints.
  static_cast<LCGroupTrivial&>(group).vertexCount = 2;
}

void LinkClusteringTrivial::finishInit() {
  pruneLeafBoundaries();
  // The tally is sized for 2E - 1 group indices: E leaves plus at most E - 1 merged groups.
  sharedVertices_.prepare(shareCount, 2 * edgeCount() - 1);
  for (int i = 0; i < edgeCount(); ++i)
    for (int v : group(i).boundary) sharedVertices_.addHolder(v, i);
}

void LinkClusteringTrivial::addCandidate(LCGroup& a, LCGroup& b) {
  const auto& ga = static_cast<const LCGroupTrivial&>(a);
  const auto& gb = static_cast<const LCGroupTrivial&>(b);
  const int shared = sharedVertices_.count(a, b);
  const int unionSize = ga.vertexCount + gb.vertexCount - shared;
  // These forms are fixed (pow for c^4, no contraction) because ties between
  // keys decide the merge order, and the hierarchy must not depend on the
  // compiler or its flags.
  const double c = double(unionSize - shared) / double(unionSize);
  const double formed = std::max(ga.formationDissimilarity, gb.formationDissimilarity);
  const double dissimilarity = formed + ((1.0 - formed) * std::pow(c, 4.0));
  state_.insert(a, b, dissimilarity, LCNoSecondKey());
}

double LinkClusteringTrivial::popBest(LCGroup*& a, LCGroup*& b) { return state_.popBest(a, b); }

void LinkClusteringTrivial::mergeGroups(LCGroup& a, LCGroup& b, LCGroup& c) {
  // Called first, because merged reads a's and b's boundaries before they are moved into c.
  sharedVertices_.merged(a, b, c);
  LinkClustering::mergeGroups(a, b, c);
  auto& gc = static_cast<LCGroupTrivial&>(c);
  gc.boundary.swap(a.boundary);
  int shared = 0;
  mergeBoundary(c, b, [&shared](int) { ++shared; });
  gc.vertexCount =
      static_cast<LCGroupTrivial&>(a).vertexCount + static_cast<LCGroupTrivial&>(b).vertexCount - shared;
  // The key popped for this merge becomes c's formation dissimilarity, which is the floor for
  // every later key involving c.
  gc.formationDissimilarity = state_.lastKey().first;
}
