/*
 * Reorders any supported vector-like structure by a permutation and keeps the two untyped
 * structure pins consistent. isReorderable limits what input 0 accepts, and labelOf names a pin
 * after its type. reorderedCopy switches on the runtime type to pick the reordered template. The
 * connect and disconnect hooks give the input and output pins a shared type through
 * setStructureType. run checks that the two sizes agree before the base run, and compute then
 * publishes the reordered copy.
 */
#include "handlers/hierarchy/ZarnReorder.h"

#include <string>

#include "framework/PinOperations.h"
#include "framework/Stream.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "model/TypedVectors.h"

namespace {

// The same seven types that reorderedCopy handles; any other type is refused on the structure
// input.
bool isReorderable(ObjectType type) {
  switch (type) {
    case ObjectType::PARTITION:
    case ObjectType::VECTORDOUBLE:
    case ObjectType::VECTORFLOAT:
    case ObjectType::VECTORINT:
    case ObjectType::VECTORSTRING:
    case ObjectType::VECTORBOOL:
    case ObjectType::PERMUTATION:
      return true;
    default:
      return false;
  }
}

// Other types return nullptr, so pinTypeChanged leaves the label as it is. UNKNOWN gets the same
// "?" label that describe gives both structure pins.
const wchar_t* labelOf(ObjectType type) {
  switch (type) {
    case ObjectType::UNKNOWN:
      return L"?";
    case ObjectType::PARTITION:
      return L"par";
    case ObjectType::VECTORDOUBLE:
      return L"vecdbl";
    case ObjectType::VECTORFLOAT:
      return L"vecfloat";
    case ObjectType::VECTORINT:
      return L"vecint";
    case ObjectType::VECTORSTRING:
      return L"vecstr";
    case ObjectType::VECTORBOOL:
      return L"vecbool";
    case ObjectType::PERMUTATION:
      return L"per";
    default:
      return nullptr;
  }
}

// Entry i of the copy is entry order[i] of the structure (checked: an entry
// outside the structure throws the vector's exception, which names it).
template <typename V>
ZarnObject* reordered(const ZarnObject& structure, const Permutation& order) {
  // This static_cast relies on the caller having chosen V from structure.getType().
  const auto& source = static_cast<const V&>(structure);
  // The clone already has the right type and size, so only its entries need overwriting.
  std::unique_ptr<V> copy(static_cast<V*>(source.clone()));
  for (int i = 1; i <= source.size(); ++i) {
    // For example, order [3,1,2] applied to [a,b,c] gives [c,a,b].
    const int from = order[i];
    // This check runs before source[from], so the message names the offending permutation element
    // and its value.
    if (from < 1 || from > source.size())
      throw VectorException(L"npVector::operator[]: index out of bounds. Permutation element " +
                            std::to_wstring(i) + L" is " + std::to_wstring(from) + L", outside 1.." +
                            std::to_wstring(source.size()) + L".");
    (*copy)[i] = source[from];
  }
  // Ownership of the copy passes to the caller, which hands it to publish.
  return copy.release();
}

ZarnObject* reorderedCopy(const ZarnObject& structure, const Permutation& order) {
  switch (structure.getType()) {
    case ObjectType::PARTITION:
      return reordered<Partition>(structure, order);
    case ObjectType::VECTORINT:
      return reordered<VectorInt>(structure, order);
    case ObjectType::PERMUTATION:
      return reordered<Permutation>(structure, order);
    case ObjectType::VECTORDOUBLE:
      return reordered<VectorDouble>(structure, order);
    case ObjectType::VECTORFLOAT:
      return reordered<VectorFloat>(structure, order);
    case ObjectType::VECTORBOOL:
      return reordered<VectorBool>(structure, order);
    case ObjectType::VECTORSTRING:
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
      {{L"Input structure", L"?", ObjectType::UNKNOWN}, {L"Permutation", L"per", ObjectType::PERMUTATION}},
      {{L"Reordered structure", L"?", ObjectType::UNKNOWN}}};
  return description;
}

ZarnReorder::ZarnReorder(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                         int y)
    : Algorithm(describe(), owner, std::move(context), x, y) {}

void ZarnReorder::setStructureType(ObjectType type) {
  // Both pins always change together, so the output's type is always the input's type.
  setPinType(type, inputs[0]);
  setPinType(type, outputs[0]);
}

void ZarnReorder::pinConnected(HandlerPin& pin) {
  // A pin takes a type only while it is untyped. The input pin takes it from the source end of its
  // newest stream, and the output pin from the sink end. Later connections to a typed pin change
  // nothing.
  if (&pin == &inputs[0] && pin.type == ObjectType::UNKNOWN && !pin.streams.empty())
    setStructureType(pin.streams.back()->sourcePin().type);
  else if (&pin == &outputs[0] && pin.type == ObjectType::UNKNOWN && !pin.streams.empty())
    setStructureType(pin.streams.back()->sinkPin().type);
  ZarnHandler::pinConnected(pin);
}

void ZarnReorder::pinDisconnected(HandlerPin& pin) {
  // The type is reset only when both pins have no streams. Disconnecting the input while the
  // output still has a stream keeps the type.
  if ((&pin == &inputs[0] || &pin == &outputs[0]) && inputs[0].streams.empty() && outputs[0].streams.empty())
    setStructureType(ObjectType::UNKNOWN);
  ZarnHandler::pinDisconnected(pin);
}

void ZarnReorder::pinTypeChanged(HandlerPin& pin, ObjectType /*oldType*/) {
  if (&pin != &inputs[0] && &pin != &outputs[0]) return;
  // Only the structure pins are relabelled. A type with no label keeps the old text.
  if (const wchar_t* label = labelOf(pin.type)) pin.label = label;
}

bool ZarnReorder::acceptsInputType(ObjectType type, int inIndex) const {
  // Only the structure input (index 0) is filtered; the permutation pin accepts any type offered.
  return inIndex != 0 || isReorderable(type);
}

void ZarnReorder::run() {
  const ZarnObject& structure = inputObject<ZarnObject>(*this, 0);
  // The size comes from the ZarnObject base, so this check works for every structure type. A
  // mismatch throws before any computation.
  if (inputObject<Permutation>(*this, 1).size() != structure.size())
    throw ZarnException(L"Input structure and permutation size mismatch!");
  Algorithm::run();
}

void ZarnReorder::compute() {
  publish(reorderedCopy(inputObject<ZarnObject>(*this, 0), inputObject<Permutation>(*this, 1)), outputs[0]);
}
