/*
 * Declares the L1 keyword engine. Its candidate records live in a PagedCandidateStore with a
 * single-double key and no second field, and its groups are LCGroupKW objects that carry their
 * formation key.
 */
#pragma once
#include "handlers/linkclustering/engine/LCEngineState.h"
#include "handlers/linkclustering/engine/LCGroupKW.h"
#include "handlers/linkclustering/engine/LinkClusteringKeywords.h"
#include "handlers/linkclustering/engine/PagedCandidateStore.h"

// Scores a pair by the L1 distance of the two keyword profiles.
class LinkClusteringKW : public LinkClusteringKeywords {
 public:
  LinkClusteringKW();
  ~LinkClusteringKW() override;
  long long candidatesInserted() const override { return state_.inserted(); }

 protected:
  void mergeGroups(LCGroup& a, LCGroup& b, LCGroup& c) override;
  void addCandidate(LCGroup& a, LCGroup& b) override;
  void prepare() override;
  void release() override;
  double popBest(LCGroup*& a, LCGroup*& b) override;
  LCGroup* newGroup() override;

 private:
  struct Before {
    bool operator()(const CandidatePair<LCNoSecondKey>& p, const CandidatePair<LCNoSecondKey>& q) const {
      // Strict less-than on the distance alone. Equal distances are ordered only by the heap's
      // fixed tie-breaking steps.
      return p.first < q.first;
    }
  };

  LCEngineState<LCGroupKW, LCNoSecondKey, Before, PagedCandidateStore> state_;
};
