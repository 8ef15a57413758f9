/*
 * Drives a subclass's work across execution steps. compute starts the work and runs the first
 * slice. Each later step runs one more slice until runSlice reports the end, and the transform is
 * then published and cleared.
 */
#include "handlers/transforms/SlicedTransform.h"

#include <cmath>

#include "framework/ProgressText.h"
#include "handlers/HandlerInputs.h"
#include "model/Network.h"

SlicedTransform::~SlicedTransform() = default;

void SlicedTransform::compute() {
  const auto started = PhasedWork::Clock::now();
  transform_ = beginTransform();
  lines_ = inputObject<Network>(*this, 0).lineCount;
  // The first slice gets only what is left of the step after beginTransform.
  continueTransform(stepBudget - (PhasedWork::Clock::now() - started));
}

void SlicedTransform::continueTransform(PhasedWork::Clock::duration budget) {
  if (!transform_.work->runSlice(budget)) {
    const double fraction = transform_.work->fractionDone();
    // The count shown is the fraction times the line count, rounded: 0.25 of 1000 lines shows 250
    // of 1000.
    reportProgress(progressText(handlerDescription().catalogueName, std::llround(fraction * double(lines_)),
                                lines_, L"lines"),
                   fraction);
    return;
  }
  // The transform is moved out and cleared before publishing, so the work stays alive while its
  // closure runs.
  const Transform done = std::move(transform_);
  transform_ = {};
  done.publish();
  reportDone();
}

void SlicedTransform::abandonWork() { transform_ = {}; }
