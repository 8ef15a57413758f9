/*
 * Computes the partition density profile of a hierarchy tree over its dissimilarity cuts, spread
 * across several execution steps. compute builds a PartitionDensityProfile from the tree,
 * dissimilarity and network inputs, calls begin on it, and spends what remains of the step on the
 * first slice. Each later step resumes through continueProfile. profile_ is the state these steps
 * share: it is non-null while work is under way, and it is cleared when the result is published or
 * the work is abandoned.
 */
#include "handlers/hierarchy/ZarnPartitionDensityMetric.h"

#include "framework/PinOperations.h"
#include "framework/ProgressText.h"
#include "framework/StepBudget.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "handlers/hierarchy/engine/PartitionDensityProfile.h"
#include "model/Network.h"

const HandlerDescription& ZarnPartitionDensityMetric::describe() {
  static const HandlerDescription description{
      HT_PARTITION_DENSITY_METRIC,
      &createHandlerOf<ZarnPartitionDensityMetric>,
      HandlerKind::CONVERSION,
      L"Generate Partition Density Metric",
      L"",
      L"",
      DefinitionPanel::BLANK,
      {},
      {{L"Input tree hierarchy", L"tree", ObjectType::HIERARCHY_TREE},
       {L"Input dissimilarity", L"dissim", ObjectType::VECTORDOUBLE},
       {L"Network", L"net", ObjectType::NETWORK}},
      {{L"Partition density metric", L"pd", ObjectType::VECTORDOUBLE}}};
  return description;
}

ZarnPartitionDensityMetric::ZarnPartitionDensityMetric(ExecutionManagerInterface* owner,
                                                       std::unique_ptr<HandlerContext> context, int x, int y)
    : SlicedAlgorithm(describe(), owner, std::move(context), x, y) {}

ZarnPartitionDensityMetric::~ZarnPartitionDensityMetric() = default;

void ZarnPartitionDensityMetric::compute() {
  const auto started = PartitionDensityProfile::Clock::now();
  profile_ = std::make_unique<PartitionDensityProfile>(inputObject<HierarchyTree>(*this, 0),
                                                       inputObject<VectorDouble>(*this, 1),
                                                       inputObject<Network>(*this, 2));
  profile_->begin();
  // The time spent building and beginning the profile is taken off the budget. For example, if
  // that took 30 ms of a 100 ms budget, the first slice gets 70 ms.
  continueProfile(kStepBudget - (PartitionDensityProfile::Clock::now() - started));
}

void ZarnPartitionDensityMetric::continueProfile(std::chrono::steady_clock::duration budget) {
  // runSlice returns false while cuts remain. Progress is then the share of thresholds done, for
  // example 30 of 120 cuts gives 0.25.
  if (!profile_->runSlice(budget)) {
    reportProgress(
        progressText(L"Partition density", profile_->thresholdsDone(), profile_->thresholdCount(), L"cuts"),
        double(profile_->thresholdsDone()) / profile_->thresholdCount());
    return;
  }
  // takeResult's ownership passes to publish through release.
  publish(profile_->takeResult().release(), outputs[0]);
  // Clearing profile_ makes workUnderWay false, so continueWork is not called again for this run.
  profile_.reset();
  reportDone();
}

// The partial profile is dropped, so the next compute starts from the beginning.
void ZarnPartitionDensityMetric::abandonWork() { profile_.reset(); }
