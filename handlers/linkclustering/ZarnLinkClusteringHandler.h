#pragma once
#include <memory>
#include <string>

#include "framework/Algorithm.h"
#include "model/Hierarchy.h"
#include "model/Network.h"
#include "model/TypedVectors.h"

// What the link clustering handlers share: a network in, the link hierarchy and
// the dissimilarity vector of its edges out. When either output is obsolete the
// engine runs on the inputs and both outputs are published; an engine error is
// the handler's reported failure and nothing is published.
class ZarnLinkClusteringHandler : public Algorithm {
 public:
  void applyContext() override {}

 protected:
  using Algorithm::Algorithm;

  // The description of a clustering type: "Network" and, with keywords,
  // "Keywords" inputs, and both outputs.
  static HandlerDescription describeClustering(int type, HandlerDescription::Creator create,
                                               const wchar_t* catalogueName, const wchar_t* boxDescription,
                                               bool keywords);

  void compute() override;

  // Runs one engine on the inputs into hierarchy and dissimilarities.
  virtual void cluster(const Network& network, LinkHierarchy& hierarchy, VectorDouble& dissimilarities) = 0;
};
