#include "handlers/hierarchy/ZarnReorder.h"

#include "framework/PinOperations.h"
#include "framework/Stream.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "model/TypedVectors.h"

namespace {

bool isReorderable(int type) {
  switch (type) {
    case PARTITION:
    case VECTORDOUBLE:
    case VECTORFLOAT:
    case VECTORINT:
    case VECTORSTRING:
    case VECTORBOOL:
    case PERMUTATION:
      return true;
    default:
      return false;
  }
}

const wchar_t* labelOf(int type) {
  switch (type) {
    case UNKNOWN:
      return L"?";
    case PARTITION:
      return L"par";
    case VECTORDOUBLE:
      return L"vecdbl";
    case VECTORFLOAT:
      return L"vecfloat";
    case VECTORINT:
      return L"vecint";
    case VECTORSTRING:
      return L"vecstr";
    case VECTORBOOL:
      return L"vecbool";
    case PERMUTATION:
      return L"per";
    default:
      return nullptr;
  }
}

// Entry i of the copy is entry order[i] of the structure (checked).
template <typename V>
ZarnObject* reordered(const ZarnObject& structure, const Permutation& order) {
  const auto& source = static_cast<const V&>(structure);
  std::unique_ptr<V> copy(static_cast<V*>(source.clone()));
  for (int i = 1; i <= source.size(); ++i) (*copy)[i] = source[order[i]];
  return copy.release();
}

ZarnObject* reorderedCopy(const ZarnObject& structure, const Permutation& order) {
  switch (structure.getType()) {
    case PARTITION:
      return reordered<Partition>(structure, order);
    case VECTORINT:
      return reordered<VectorInt>(structure, order);
    case PERMUTATION:
      return reordered<Permutation>(structure, order);
    case VECTORDOUBLE:
      return reordered<VectorDouble>(structure, order);
    case VECTORFLOAT:
      return reordered<VectorFloat>(structure, order);
    case VECTORBOOL:
      return reordered<VectorBool>(structure, order);
    case VECTORSTRING:
      return reordered<VectorString>(structure, order);
    default:
      throw ZarnException(L"Unsupported type.");
  }
}

}  // namespace

const HandlerDescription& ZarnReorder::describe() {
  static const HandlerDescription description{
      HT_REORDER,
      &createHandlerOf<ZarnReorder>,
      HandlerKind::ALGORITHM,
      L"Reorder structure",
      L"",
      L"",
      DefinitionPanel::BLANK,
      {},
      {{L"Input structure", L"?", UNKNOWN}, {L"Permutation", L"per", PERMUTATION}},
      {{L"Reordered structure", L"?", UNKNOWN}}};
  return description;
}

ZarnReorder::ZarnReorder(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                         int y)
    : Algorithm(describe(), owner, std::move(context), x, y) {}

void ZarnReorder::setStructureType(int type) {
  setPinType(type, inputs[0]);
  setPinType(type, outputs[0]);
}

void ZarnReorder::pinConnected(HandlerPin& pin) {
  if (&pin == &inputs[0] && pin.type == UNKNOWN && !pin.streams.empty())
    setStructureType(pin.streams.back()->sourcePin().type);
  else if (&pin == &outputs[0] && pin.type == UNKNOWN && !pin.streams.empty())
    setStructureType(pin.streams.back()->sinkPin().type);
  ZarnHandler::pinConnected(pin);
}

void ZarnReorder::pinDisconnected(HandlerPin& pin) {
  if ((&pin == &inputs[0] || &pin == &outputs[0]) && inputs[0].streams.empty() && outputs[0].streams.empty())
    setStructureType(UNKNOWN);
  ZarnHandler::pinDisconnected(pin);
}

void ZarnReorder::pinTypeChanged(HandlerPin& pin, int /*oldType*/) {
  if (&pin != &inputs[0] && &pin != &outputs[0]) return;
  if (const wchar_t* label = labelOf(pin.type)) pin.label = label;
}

bool ZarnReorder::acceptsInputType(int type, int inIndex) const {
  return inIndex != 0 || isReorderable(type);
}

void ZarnReorder::run() {
  const ZarnObject& structure = inputObject<ZarnObject>(*this, 0);
  if (inputObject<Permutation>(*this, 1).size() != structure.size())
    throw ZarnException(L"Input structure and permutation size mismatch!");
  Algorithm::run();
}

void ZarnReorder::compute() {
  publish(reorderedCopy(inputObject<ZarnObject>(*this, 0), inputObject<Permutation>(*this, 1)), outputs[0]);
}
