#pragma once
#include "handlers/linkclustering/engine/LCEngineState.h"
#include "handlers/linkclustering/engine/LCGroupKey.h"
#include "handlers/linkclustering/engine/LinkClusteringKeywords.h"
#include "handlers/linkclustering/engine/PagedCandidateStore.h"

// Scores a pair first by the union weight of the two keyword profiles (sum of the
// larger counts), then by their Bray-Curtis dissimilarity in single precision.
// Two empty profiles give a Bray-Curtis value that is not a number.
class LinkClusteringKey : public LinkClusteringKeywords {
 public:
  LinkClusteringKey();
  ~LinkClusteringKey() override;
  long long candidatesInserted() const override { return state_.inserted(); }

 protected:
  void addCandidate(LCGroup& a, LCGroup& b) override;
  void prepare() override;
  void release() override;
  double popBest(LCGroup*& a, LCGroup*& b) override;
  LCGroup* newGroup() override;

 private:
  struct Before {
    bool operator()(const CandidatePair<float>& p, const CandidatePair<float>& q) const {
      return p.first < q.first || (p.first == q.first && p.second < q.second);
    }
  };

  // The key's first field is the union weight, the second the Bray-Curtis value.
  LCEngineState<LCGroupKey, float, Before, PagedCandidateStore> state_;
};
