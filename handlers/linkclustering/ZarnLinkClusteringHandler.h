#pragma once
#include <memory>
#include <string>

#include "framework/Algorithm.h"
#include "framework/StepBudget.h"
#include "handlers/linkclustering/engine/LinkClustering.h"
#include "model/Hierarchy.h"
#include "model/Network.h"
#include "model/TypedVectors.h"

// What the link clustering handlers share: a network in, the link hierarchy and
// the dissimilarity vector of its edges out. When either output is obsolete the
// engine clusters the inputs, a slice of about kStepBudget per execution step,
// and both outputs are published at its end; an engine error is the handler's
// reported failure and nothing is published. A clustering under way is dropped,
// unpublished, when the run is stopped or an input changes. Before it begins,
// a clustering whose estimated memory (from the pairs of lines that share a
// vertex) exceeds what the process can still obtain fails at once with
// "Link clustering needs N GB, M GB available".
class ZarnLinkClusteringHandler : public SlicedAlgorithm {
 public:
  ~ZarnLinkClusteringHandler() override;

  void applyContext() override {}
  void abandonWork() override;

 protected:
  using SlicedAlgorithm::SlicedAlgorithm;

  // The description of a clustering type: "Network" and, with keywords,
  // "Keywords" inputs, and both outputs.
  static HandlerDescription describeClustering(int type, HandlerDescription::Creator create,
                                               const wchar_t* catalogueName, const wchar_t* boxDescription,
                                               bool keywords);

  // Begins a clustering of the inputs and works on it for what is left of the
  // step; the next steps continue it.
  void compute() override;
  bool workUnderWay() const override { return clustering_ != nullptr; }
  void continueWork() override { continueClustering(kStepBudget); }

  // Makes the handler's engine and begins clustering network (and the other
  // inputs) into hierarchy and dissimilarities.
  virtual std::unique_ptr<LinkClustering> beginClustering(const Network& network, LinkHierarchy& hierarchy,
                                                          VectorDouble& dissimilarities) = 0;

 private:
  // A clustering under way: its engine and the outputs it fills.
  struct Clustering {
    std::unique_ptr<LinkHierarchy> hierarchy;
    std::unique_ptr<VectorDouble> dissimilarities;
    std::unique_ptr<LinkClustering> engine;
  };

  // One slice; publishes both outputs and reports done at the end.
  void continueClustering(LinkClustering::Clock::duration budget);

  std::unique_ptr<Clustering> clustering_;  // the clustering under way, if any
};
