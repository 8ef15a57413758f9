#include "framework/Algorithm.h"

#include <algorithm>

#include "framework/PinOperations.h"

bool Algorithm::inputsReady() const { return ::inputsReady(inputs); }

void Algorithm::execute() {
  if (inputsReady()) run();
}

void Algorithm::run() {
  if (std::any_of(outputs.begin(), outputs.end(), [](const auto& pin) { return pin->obsolete; })) compute();
  reportDone();
}
