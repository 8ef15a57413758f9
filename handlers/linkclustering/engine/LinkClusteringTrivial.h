#pragma once
#include "handlers/linkclustering/engine/FreeListCandidateStore.h"
#include "handlers/linkclustering/engine/LCEngineState.h"
#include "handlers/linkclustering/engine/LCGroupTrivial.h"
#include "handlers/linkclustering/engine/LinkClustering.h"
#include "handlers/linkclustering/engine/SharedVertexCounter.h"

// Scores a pair by the overlap of the two groups' vertex sets: with I shared and
// U covered vertices, c = (U - I) / U and a the larger formation dissimilarity,
// the key is a + (1 - a) * c^4 (never below either part's, at most 1).
class LinkClusteringTrivial : public LinkClustering {
 public:
  ~LinkClusteringTrivial() override;
  long long candidatesInserted() const override { return state_.inserted(); }

 protected:
  void mergeGroups(LCGroup& a, LCGroup& b, LCGroup& c) override;
  void initGroup(LCGroup& group, int line, int first, int second) override;
  void addCandidate(LCGroup& a, LCGroup& b) override;
  void prepare() override;
  void release() override;
  void finishInit() override;
  double popBest(LCGroup*& a, LCGroup*& b) override;
  LCGroup* newGroup() override;

 private:
  struct Before {
    bool operator()(const CandidatePair<LCNoSecondKey>& p, const CandidatePair<LCNoSecondKey>& q) const {
      return p.first < q.first;
    }
  };

  // The key's union size U is not stored: a merge counts the shared vertices
  // again while it joins the boundaries, which gives the same U.
  LCEngineState<LCGroupTrivial, LCNoSecondKey, Before, FreeListCandidateStore> state_;
  SharedVertexCounter sharedVertices_;
};
