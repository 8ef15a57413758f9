/*
 * Adds keyword profiles to link clustering. beginWithKeywords keeps the keyword network and checks
 * its size before calling begin. finishInit builds each leaf group's profile from the two
 * endpoints of its line and then prunes boundaries. mergeGroups folds the two parts' profiles into
 * the new group. Every profile that is built or merged is read through keywords_, so the keyword
 * network must stay alive for the whole run.
 */
#include "handlers/linkclustering/engine/LinkClusteringKeywords.h"

#include "model/Exceptions.h"

LinkClusteringKeywords::LinkClusteringKeywords(const wchar_t* engineName) : engineName_(engineName) {}

void LinkClusteringKeywords::runWithKeywords(const Network& network, const Network& keywords,
                                             LinkHierarchy& hierarchy, VectorDouble& dissimilarities) {
  beginWithKeywords(network, keywords, hierarchy, dissimilarities);
  runToEnd();
}

void LinkClusteringKeywords::beginWithKeywords(const Network& network, const Network& keywords,
                                               LinkHierarchy& hierarchy, VectorDouble& dissimilarities) {
  // Stored before the check, so the pointer is set even when the check throws.
  keywords_ = &keywords;
  // The keyword network may have more vertices than network, because its second mode holds the
  // keywords. A network of 5 vertices passes with firstModeCount 5 and vertexCount 8, but fails
  // with firstModeCount 6.
  if (keywords.firstModeCount != network.vertexCount || keywords.vertexCount < network.vertexCount)
    throw ZarnException(engineName_ +
                        L": Incompatible networks! Number of vertices in the first mode part of "
                        L"network keywords must have the same number of vertices than in net "
                        L"network. Order of vertices must also be the same, but it is not "
                        L"checked.");
  begin(network, hierarchy, dissimilarities);
}

void LinkClusteringKeywords::initGroup(LCGroup& group, int line, int first, int second) {
  initLeaf(group, line, first, second);
  // Emptied so the group starts with no profile before finishInit builds one.
  static_cast<LCGroupKey&>(group).keywords.clear();
}

void LinkClusteringKeywords::finishInit() {
  // keywords_ is set only by beginWithKeywords.
  if (!keywords_) throw ZarnException(engineName_ + L": no keyword network.");
  // Lines are numbered from 1 and leaf groups from 0, so line k's profile goes to group k - 1.
  // Profiles come from the line's endpoints and are built before pruneLeafBoundaries runs.
  for (int k = 1; k <= edgeCount(); ++k) {
    const Line& line = network().line(k);
    buildProfile(static_cast<LCGroupKey&>(group(k - 1)), line.from, line.to);
  }
  pruneLeafBoundaries();
}

// The first endpoint enters each of its keywords once; the second adds one per
// keyword line.
void LinkClusteringKeywords::buildProfile(LCGroupKey& group, int first, int second) {
  for (int line : keywords_->incidentLines(first, EDGES_ONLY))
    group.keywords.emplace(keywords_->opposite(line, first), 1);
  for (int line : keywords_->incidentLines(second, EDGES_ONLY))
    ++group.keywords[keywords_->opposite(line, second)];
}

void LinkClusteringKeywords::mergeGroups(LCGroup& a, LCGroup& b, LCGroup& c) {
  LinkClustering::mergeGroups(a, b, c);
  auto& ka = static_cast<LCGroupKey&>(a);
  auto& kb = static_cast<LCGroupKey&>(b);
  auto& kc = static_cast<LCGroupKey&>(c);
  kc.boundary.swap(ka.boundary);
  kc.keywords.swap(ka.keywords);
  // c takes a's profile by swap, then b's counts are added key by key. b's profile is emptied at
  // the end.
  for (const auto& entry : kb.keywords) kc.keywords[entry.first] += entry.second;
  // A vertex shared by a and b was counted in both profiles: count it once.
  mergeBoundary(c, b, [this, &kc](int v) {
    // For a vertex v held by both parts, removes the one count that each of v's keywords also got
    // from b.
    for (int line : keywords_->incidentLines(v, EDGES_ONLY)) --kc.keywords[keywords_->opposite(line, v)];
  });
  kb.keywords.clear();
}
