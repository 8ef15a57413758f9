#pragma once
#include <string>

#include "handlers/linkclustering/engine/LCGroupKey.h"
#include "handlers/linkclustering/engine/LinkClustering.h"

// What the two keyword engines share. A group's profile counts, per keyword, the
// group's vertices that carry it; the keywords of vertex v are the second-mode
// ends of the edges at v in a two-mode keyword network whose first-mode vertices
// are the vertices of the clustered network, in the same order.
class LinkClusteringKeywords : public LinkClustering {
 public:
  // Checks that the keyword network's first mode has as many vertices as
  // network, then runs the clustering.
  void runWithKeywords(const Network& network, const Network& keywords, LinkHierarchy& hierarchy,
                       VectorDouble& dissimilarities);
  // The same check, then begin (keywords must outlive the clustering too).
  void beginWithKeywords(const Network& network, const Network& keywords, LinkHierarchy& hierarchy,
                         VectorDouble& dissimilarities);

 protected:
  // engineName starts the incompatible-networks message.
  explicit LinkClusteringKeywords(const wchar_t* engineName);

  void mergeGroups(LCGroup& a, LCGroup& b, LCGroup& c) override;
  void initGroup(LCGroup& group, int line, int first, int second) override;
  void finishInit() override;

  // Calls f(countInA, countInB) for every keyword of either map, 0 when absent.
  template <typename F>
  static void forEachKeyword(const LCKeywordMap& a, const LCKeywordMap& b, F f);

 private:
  void buildProfile(LCGroupKey& group, int first, int second);

  const Network* keywords_ = nullptr;
  std::wstring engineName_;
};

template <typename F>
void LinkClusteringKeywords::forEachKeyword(const LCKeywordMap& a, const LCKeywordMap& b, F f) {
  auto i = a.begin();
  auto j = b.begin();
  while (i != a.end() || j != b.end()) {
    if (j == b.end() || (i != a.end() && i->first < j->first)) {
      f(i->second, 0);
      ++i;
    } else if (i == a.end() || j->first < i->first) {
      f(0, j->second);
      ++j;
    } else {
      f(i->second, j->second);
      ++i;
      ++j;
    }
  }
}
