/*
 * A parameter handler that picks one element of an input vector of doubles. ID lives in the
 * context and is edited through a spinner. Each spinner change stores ID and marks the output
 * obsolete, and disconnecting the input resets it. compute publishes the picked element, then
 * writes it beside the spinner in place of the "?" that applyContext sets.
 */
#include "handlers/parameters/ZarnSelectValue.h"

#include <algorithm>

#include "framework/ParameterContainer.h"
#include "framework/ParameterSpinner.h"
#include "framework/ParameterWidgetFactory.h"
#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/ContextAccess.h"
#include "handlers/HandlerInputs.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"
#include "model/TypedVectors.h"

// ID counts from 1, the first element.
const ContextKey<SimpleInt> ZarnSelectValue::kId{L"ID", 1};

const HandlerDescription& ZarnSelectValue::describe() {
  static const HandlerDescription description{HT_SELECT_VALUE,
                                              &createHandlerOf<ZarnSelectValue>,
                                              HandlerKind::PARAMETER,
                                              L"Value Selector parameter",
                                              L"",
                                              L"",
                                              DefinitionPanel::BLANK,
                                              {&kId},
                                              {{L"Input vector", L"vec", VECTORDOUBLE}},
                                              {{L"Output value", L"val", DOUBLE}}};
  return description;
}

ZarnSelectValue::ZarnSelectValue(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context,
                                 int x, int y)
    : Algorithm(describe(), owner, orEmptyContext(std::move(context)), x, y) {
  const ParameterWidgetFactory& widgets = ParameterWidgetFactory::instance();
  auto container = widgets.createContainer(owner);
  spinner_ = &widgets.createSpinner(*container, L"Value:");
  addParameterContainer(std::move(container));
  // Done before applyContext reads ID.
  kId.ensure(*this->context());
  applyContext();
}

int ZarnSelectValue::id() const { return kId.read(context()); }

void ZarnSelectValue::applyContext() { spinner_->setup(id(), L"?"); }

void ZarnSelectValue::parametersChanged() {
  kId.store(*context(), spinner_->value());
  markOutputsObsolete(*this);
}

void ZarnSelectValue::pinDisconnected(HandlerPin& pin) {
  Algorithm::pinDisconnected(pin);
  // Disconnecting an output pin leaves ID as it is.
  if (&pin == &inputs[0]) {
    // A new vector may have another size, so ID goes back to the key's starting value.
    kId.reset(*context());
    applyContext();
  }
}

void ZarnSelectValue::run() {
  compute();
  reportDone();
}

void ZarnSelectValue::compute() {
  const VectorDouble& values = inputObject<VectorDouble>(*this, 0);
  if (values.size() == 0) throw ZarnException(L"Value selector: the input vector is empty");
  // An ID of 0 or below fails here rather than reading before the first element.
  if (id() < 1) throw ZarnException(formatText("Value selector: ID %d is below 1", id()));
  // Elements count from 1, and an ID past the end is clamped. With 5 elements, ID 3 reads
  // values[3] and ID 7 reads values[5], the last one.
  const double value = values[std::min(id(), values.size())];
  publish(new SimpleDouble(value), outputs[0]);
  // Shown with 5 decimals, replacing the "?" until applyContext runs again.
  spinner_->setText(toWide(formatText("%.5f", value)));
}
