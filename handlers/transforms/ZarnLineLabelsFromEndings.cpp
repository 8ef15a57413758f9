/*
 * Registers the conversion that builds one label per edge from its end labels. Its only input is a
 * network, and its only output is a string vector. It reads no options. beginTransform wraps a
 * LineLabels work over input 0, and the closure publishes the vector that work builds once the
 * final slice has run.
 */
#include "handlers/transforms/ZarnLineLabelsFromEndings.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "handlers/transforms/engine/LineLabels.h"

const HandlerDescription& ZarnLineLabelsFromEndings::describe() {
  static const HandlerDescription description{
      HT_LINE_LABELS_FROM_ENDINGS,
      &createHandlerOf<ZarnLineLabelsFromEndings>,
      HandlerKind::CONVERSION,
      L"Generate line names",
      L"Generates line labels from their vertex ending labels",
      L"",
      DefinitionPanel::BLANK,
      {},
      {{L"Input network", L"net", ObjectType::NETWORK}},
      {{L"Line names formed from its ending names", L"labels", ObjectType::VECTORSTRING}}};
  return description;
}

ZarnLineLabelsFromEndings::ZarnLineLabelsFromEndings(ExecutionManagerInterface* owner,
                                                     std::unique_ptr<HandlerContext> context, int x, int y)
    : SlicedTransform(describe(), owner, std::move(context), x, y) {}

SlicedTransform::Transform ZarnLineLabelsFromEndings::beginTransform() {
  // Ownership of the label vector passes to output 0 when the work ends.
  return transformOf(std::make_unique<LineLabels>(inputObject<Network>(*this, 0)),
                     [this](LineLabels& labels) { publish(labels.takeResult().release(), outputs[0]); });
}
