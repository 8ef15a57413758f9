#include "handlers/parameters/ZarnDoubleSliderParameter.h"

#include "framework/ParameterContainer.h"
#include "framework/ParameterSlider.h"
#include "framework/ParameterWidgetFactory.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/ContextAccess.h"
#include "handlers/PinDeclaration.h"
#include "model/SimpleValues.h"

namespace {
// The values of a new slider definition, for keys a plan file may lack.
constexpr double kMin = -1.0;
constexpr double kMax = 1.0;
constexpr double kDefault = 0.0;
constexpr int kSteps = 100;
constexpr int kDecimals = 5;
}  // namespace

ZarnDoubleSliderParameter::ZarnDoubleSliderParameter(ExecutionManagerInterface* owner,
                                                     std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(owner, 3, HT_DOUBLE_SLIDER_PARAMETER, x, y, orEmptyContext(std::move(context))) {
  outputs.append(1);
  declarePin(outputs[0], L"Output value", L"val", DOUBLE);
  const ParameterWidgetFactory& widgets = ParameterWidgetFactory::instance();
  auto container = widgets.createContainer(owner);
  slider_ = &widgets.createSlider(*container, L"Value:");
  slider_->contextKey = L"VALUE";
  addParameterContainer(std::move(container));
  if (!this->context()->parameter<SimpleDouble>(L"VALUE"))
    this->context()->setParameter(L"VALUE",
                                  std::make_unique<SimpleDouble>(contextDouble(L"DEFAULT", kDefault)));
  applyContext();
}

double ZarnDoubleSliderParameter::contextDouble(const wchar_t* key, double fallback) const {
  return contextValue<SimpleDouble>(*this, key, fallback);
}

void ZarnDoubleSliderParameter::applyContext() {
  slider_->setup(kDecimals, contextValue<SimpleInt>(*this, L"STEPS", kSteps), contextDouble(L"MIN", kMin),
                 contextDouble(L"MAX", kMax), contextDouble(L"DEFAULT", kDefault),
                 contextDouble(L"VALUE", kDefault));
}

void ZarnDoubleSliderParameter::parametersChanged() {
  storeValue<SimpleDouble>(*context(), L"VALUE", slider_->value());
  markOutputsObsolete(*this);
}

// An obsolete output is published even when the value did not change (the
// slider moved and back): downstream handlers wait for a current input.
void ZarnDoubleSliderParameter::execute() {
  const double value = contextDouble(L"VALUE", kDefault);
  const auto* published = dynamic_cast<const SimpleDouble*>(outputs[0].data.get());
  if (outputs[0].obsolete || !published || published->value != value)
    publish(new SimpleDouble(value), outputs[0]);
  reportDone();
}
