#include "handlers/hierarchy/ZarnPartitionDensityMetric.h"

#include "framework/PinOperations.h"
#include "framework/ProgressText.h"
#include "framework/StepBudget.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"
#include "handlers/hierarchy/engine/PartitionDensityProfile.h"
#include "model/Network.h"

ZarnPartitionDensityMetric::ZarnPartitionDensityMetric(ExecutionManagerInterface* owner,
                                                       std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(owner, 2, HT_PARTITION_DENSITY_METRIC, x, y, std::move(context)) {
  inputs.append(3);
  outputs.append(1);
  declarePin(inputs[0], L"Input tree hierarchy", L"tree", HIERARCHY_TREE);
  declarePin(inputs[1], L"Input dissimilarity", L"dissim", VECTORDOUBLE);
  declarePin(inputs[2], L"Network", L"net", NETWORK);
  declarePin(outputs[0], L"Partition density metric", L"pd", VECTORDOUBLE);
}

ZarnPartitionDensityMetric::~ZarnPartitionDensityMetric() = default;

void ZarnPartitionDensityMetric::execute() {
  if (!inputsReady(inputs)) return;
  if (!profile_ && !outputs[0].obsolete) {
    reportDone();
    return;
  }
  const bool worked = reportingFailure(*this, [this] {
    const auto started = PartitionDensityProfile::Clock::now();
    if (!profile_) {
      profile_ = std::make_unique<PartitionDensityProfile>(inputObject<HierarchyTree>(*this, 0),
                                                           inputObject<VectorDouble>(*this, 1),
                                                           inputObject<Network>(*this, 2));
      profile_->begin();
    }
    if (!profile_->runSlice(kStepBudget - (PartitionDensityProfile::Clock::now() - started))) {
      reportProgress(
          progressText(L"Partition density", profile_->thresholdsDone(), profile_->thresholdCount(), L"cuts"),
          double(profile_->thresholdsDone()) / profile_->thresholdCount());
      return;
    }
    publish(profile_->takeResult().release(), outputs[0]);
    profile_.reset();
    reportDone();
  });
  if (!worked) profile_.reset();
}

void ZarnPartitionDensityMetric::abandonWork() { profile_.reset(); }
