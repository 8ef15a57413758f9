#include "handlers/parameters/ZarnSortVector.h"

#include <algorithm>
#include <cmath>

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"
#include "model/TypedVectors.h"

ZarnSortVector::ZarnSortVector(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context,
                               int x, int y)
    : ZarnHandler(owner, 2, HT_SORT_VECTOR, x, y, std::move(context)) {
  inputs.append(1);
  outputs.append(1);
  declarePin(inputs[0], L"Unsorted Vector", L"vec", VECTORDOUBLE);
  declarePin(outputs[0], L"Sorted Vector", L"vec", VECTORDOUBLE);
}

void ZarnSortVector::execute() {
  if (!inputsReady(inputs)) return;
  if (outputs[0].obsolete) {
    reportingFailure(*this, [this] {
      const VectorDouble& unsorted = inputObject<VectorDouble>(*this, 0);
      auto sorted = std::make_unique<VectorDouble>(unsorted.size());
      double* begin = sorted->raw() + 1;
      double* end = begin + sorted->size();
      std::copy(unsorted.raw() + 1, unsorted.raw() + 1 + unsorted.size(), begin);
      // The ordinary less-than, with NaN after every number so that the order stays strict and weak.
      std::sort(begin, end, [](double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); });
      publish(sorted.release(), outputs[0]);
    });
  }
  reportDone();
}
