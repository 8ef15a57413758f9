#include "handlers/parameters/ZarnSelectValue.h"

#include <algorithm>

#include "framework/ParameterContainer.h"
#include "framework/ParameterSpinner.h"
#include "framework/ParameterWidgetFactory.h"
#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/ContextAccess.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"
#include "model/SimpleValues.h"
#include "model/TypedVectors.h"

ZarnSelectValue::ZarnSelectValue(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context,
                                 int x, int y)
    : ZarnHandler(owner, 3, HT_SELECT_VALUE, x, y, orEmptyContext(std::move(context))) {
  inputs.append(1);
  outputs.append(1);
  declarePin(inputs[0], L"Input vector", L"vec", VECTORDOUBLE);
  declarePin(outputs[0], L"Output value", L"val", DOUBLE);
  const ParameterWidgetFactory& widgets = ParameterWidgetFactory::instance();
  auto container = widgets.createContainer(owner);
  spinner_ = &widgets.createSpinner(*container, L"Value:");
  addParameterContainer(std::move(container));
  if (!this->context()->parameter<SimpleInt>(L"ID"))
    this->context()->setParameter(L"ID", std::make_unique<SimpleInt>(1));
  applyContext();
}

int ZarnSelectValue::id() const { return contextValue<SimpleInt>(*this, L"ID", 1); }

void ZarnSelectValue::applyContext() { spinner_->setup(id(), L"?"); }

void ZarnSelectValue::parametersChanged() {
  storeValue<SimpleInt>(*context(), L"ID", spinner_->value());
  markOutputsObsolete(*this);
}

void ZarnSelectValue::pinDisconnected(HandlerPin& pin) {
  ZarnHandler::pinDisconnected(pin);
  if (&pin == &inputs[0]) {
    context()->setParameter(L"ID", std::make_unique<SimpleInt>(1));
    applyContext();
  }
}

void ZarnSelectValue::execute() {
  if (!inputsReady(inputs)) return;
  reportingFailure(*this, [this] {
    const VectorDouble& values = inputObject<VectorDouble>(*this, 0);
    if (values.size() == 0) throw ZarnException(L"Value selector: the input vector is empty");
    if (id() < 1) throw ZarnException(formatText("Value selector: ID %d is below 1", id()));
    const double value = values[std::min(id(), values.size())];
    publish(new SimpleDouble(value), outputs[0]);
    spinner_->setText(toWide(formatText("%.5f", value)));
  });
  reportDone();
}
