/*
 * Keyword engine whose key is the union weight first, with the single-precision Bray-Curtis value
 * breaking ties. Both come from one pass over the count pairs that forEachKeyword yields.
 */
#include "handlers/linkclustering/engine/LinkClusteringKey.h"

#include <algorithm>
#include <cstdlib>

LinkClusteringKey::LinkClusteringKey() : LinkClusteringKeywords(L"LinkClusteringKey") {}

LinkClusteringKey::~LinkClusteringKey() = default;

void LinkClusteringKey::prepare() { state_.prepare(edgeCount()); }

void LinkClusteringKey::release() { state_.release(); }

LCGroup* LinkClusteringKey::newGroup() { return state_.newGroup(); }

void LinkClusteringKey::addCandidate(LCGroup& a, LCGroup& b) {
  long long unionWeight = 0;
  long long difference = 0;
  long long total = 0;
  forEachKeyword(static_cast<const LCGroupKey&>(a).keywords, static_cast<const LCGroupKey&>(b).keywords,
                 [&](int x, int y) {
                   // For example, count pairs (2,0) and (1,3) give a union weight of 5, a
                   // difference of 4 and a total of 6, so Bray-Curtis is 4/6, stored as the float
                   // nearest 0.6667.
                   unionWeight += std::max(x, y);
                   difference += std::llabs(x - y);
                   total += x + y;
                 });
  // The Bray-Curtis value is the double quotient narrowed to float: ties on it
  // decide the merge order, so its rounding is fixed.
  const float brayCurtis = static_cast<float>(double(difference) / double(total));
  state_.insert(a, b, double(unionWeight), brayCurtis);
}

double LinkClusteringKey::popBest(LCGroup*& a, LCGroup*& b) { return state_.popBest(a, b); }
