/*
 * Keyword engine that scores a pair by the summed absolute difference of the keyword counts that
 * forEachKeyword pairs up. Merges go through the keyword base, and the key the new group was
 * formed at is stored on it.
 */
#include "handlers/linkclustering/engine/LinkClusteringKW.h"

#include <cstdlib>

LinkClusteringKW::LinkClusteringKW() : LinkClusteringKeywords(L"LinkClusteringKW") {}

LinkClusteringKW::~LinkClusteringKW() = default;

void LinkClusteringKW::prepare() { state_.prepare(edgeCount()); }

void LinkClusteringKW::release() { state_.release(); }

LCGroup* LinkClusteringKW::newGroup() { return state_.newGroup(); }

void LinkClusteringKW::addCandidate(LCGroup& a, LCGroup& b) {
  // Summed as a 64-bit integer and converted to a double only for the key.
  long long distance = 0;
  forEachKeyword(static_cast<const LCGroupKW&>(a).keywords, static_cast<const LCGroupKW&>(b).keywords,
                 [&distance](int x, int y) { distance += std::llabs(x - y); });
  state_.insert(a, b, double(distance), LCNoSecondKey());
}

double LinkClusteringKW::popBest(LCGroup*& a, LCGroup*& b) { return state_.popBest(a, b); }

void LinkClusteringKW::mergeGroups(LCGroup& a, LCGroup& b, LCGroup& c) {
  LinkClusteringKeywords::mergeGroups(a, b, c);
  // mergeInto calls mergeGroups right after popBest, so lastKey still holds this merge's key.
  static_cast<LCGroupKW&>(c).formationDissimilarity = state_.lastKey().first;
}
