/*
 * Registers the line-sorting handler and runs it as a sliced transform. The single OPTION is read
 * from the context at construction and cached. applyContext marks the output obsolete only when
 * the option changes. beginTransform turns it into the descending flag of a SortedLines work,
 * whose result is published on output 0.
 */
#include "handlers/transforms/SortLines.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "framework/definitions/SortLinesDefinition.h"
#include "handlers/HandlerInputs.h"
#include "handlers/transforms/engine/SortedLines.h"
#include "model/TextConversion.h"

const HandlerDescription& SortLines::describe() {
  static const HandlerDescription description{HT_SORT_LINES,
                                              &createHandlerOf<SortLines>,
                                              HandlerKind::ALGORITHM,
                                              L"Sort Lines",
                                              L"Alter line order",
                                              L"Sort Lines",
                                              DefinitionPanel::SORT_LINES,
                                              {},
                                              {{L"Network", L"net", ObjectType::NETWORK}},
                                              {{L"Network with sorted lines", L"net", ObjectType::NETWORK}}};
  return description;
}

SortLines::SortLines(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y)
    : SlicedTransform(describe(), owner, std::move(context), x, y),
      option_(SortLinesDefinition::kOption.read(this->context())) {}

void SortLines::applyContext() {
  const int option = SortLinesDefinition::kOption.read(context());
  // The same option returns early, so the existing sorted output stays valid.
  if (option == option_) return;
  option_ = option;
  markOutputsObsolete(*this);
}

SlicedTransform::Transform SortLines::beginTransform() {
  // Only 0 and 1 are accepted; any other value throws before the work is created, so no partial
  // output is published.
  if (option_ != 0 && option_ != 1)
    throw ZarnException(formatText("Sort Lines: no such option (OPTION %d)", option_));
  // Option 1 gives descending order and option 0 ascending.
  return transformOf(std::make_unique<SortedLines>(inputObject<Network>(*this, 0), option_ == 1),
                     [this](SortedLines& sorted) { publish(sorted.takeResult().release(), outputs[0]); });
}
