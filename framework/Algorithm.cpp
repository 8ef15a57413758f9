/*
 * execute runs only once the inputs are ready. Algorithm::run recomputes when an output is
 * obsolete and then reports done. SlicedAlgorithm::run continues work under way, starts new work,
 * or reports done, and drops unfinished work before rethrowing.
 */
#include "framework/Algorithm.h"

#include <algorithm>

#include "framework/PinOperations.h"

bool Algorithm::inputsReady() const { return ::inputsReady(inputs); }

void Algorithm::execute() {
  if (inputsReady()) run();
}

bool Algorithm::anyOutputObsolete() const {
  return std::any_of(outputs.begin(), outputs.end(), [](const auto& pin) { return pin->obsolete; });
}

void Algorithm::run() {
  if (anyOutputObsolete()) compute();
  reportDone();
}

void SlicedAlgorithm::run() {
  try {
    if (workUnderWay())
      continueWork();
    else if (anyOutputObsolete())
      compute();
    else
      reportDone();
  } catch (...) {
    abandonWork();
    throw;
  }
}
