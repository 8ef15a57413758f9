/*
 * A conversion handler that publishes a sorted copy of its input vector of doubles. The input
 * object itself is left untouched.
 */
#include "handlers/parameters/ZarnSortVector.h"

#include <algorithm>
#include <cmath>

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "model/TypedVectors.h"

const HandlerDescription& ZarnSortVector::describe() {
  static const HandlerDescription description{HT_SORT_VECTOR,
                                              &createHandlerOf<ZarnSortVector>,
                                              HandlerKind::CONVERSION,
                                              L"Sort Vector",
                                              L"",
                                              L"",
                                              DefinitionPanel::BLANK,
                                              {},
                                              {{L"Unsorted Vector", L"vec", VECTORDOUBLE}},
                                              {{L"Sorted Vector", L"vec", VECTORDOUBLE}}};
  return description;
}

ZarnSortVector::ZarnSortVector(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context,
                               int x, int y)
    : Algorithm(describe(), owner, std::move(context), x, y) {}

void ZarnSortVector::compute() {
  const VectorDouble& unsorted = inputObject<VectorDouble>(*this, 0);
  // A new vector of the same size. Its elements are reached from raw() + 1, the same layout as the
  // input's.
  auto sorted = std::make_unique<VectorDouble>(unsorted.size());
  double* begin = sorted->raw() + 1;
  double* end = begin + sorted->size();
  // Copies size() elements into the new vector, skipping raw()[0] in both source and destination.
  std::copy(unsorted.raw() + 1, unsorted.raw() + 1 + unsorted.size(), begin);
  // The ordinary less-than, with NaN after every number so that the order stays strict and weak.
  std::sort(begin, end, [](double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); });
  // Released from the unique_ptr as it is handed to publish.
  publish(sorted.release(), outputs[0]);
}
