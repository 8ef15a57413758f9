/*
 * A parameter handler whose single double output follows a slider. VALUE in the context is the
 * source of truth: the slider writes it through parametersChanged, and setValue writes it from
 * code. applyContext pushes VALUE, along with the definition's steps, range and default, back into
 * the slider, and execute publishes it. Both writers mark the output obsolete, so downstream
 * handlers wait for the new value.
 */
#include "handlers/parameters/ZarnDoubleSliderParameter.h"

#include <algorithm>

#include "framework/ParameterContainer.h"
#include "framework/ParameterSlider.h"
#include "framework/ParameterWidgetFactory.h"
#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "framework/definitions/DoubleSliderDefinition.h"
#include "handlers/ContextAccess.h"

namespace {
// Decimal places handed to the slider in applyContext.
constexpr int kDecimals = 5;
}  // namespace

const ContextKey<SimpleDouble> ZarnDoubleSliderParameter::kValue{L"VALUE", 0.0};

const HandlerDescription& ZarnDoubleSliderParameter::describe() {
  static const HandlerDescription description{HT_DOUBLE_SLIDER_PARAMETER,
                                              &createHandlerOf<ZarnDoubleSliderParameter>,
                                              HandlerKind::PARAMETER,
                                              L"Slider parameter (double)",
                                              L"",
                                              L"",
                                              DefinitionPanel::DOUBLE_SLIDER,
                                              {&kValue},
                                              {},
                                              {{L"Output value", L"val", ObjectType::DOUBLE}}};
  return description;
}

ZarnDoubleSliderParameter::ZarnDoubleSliderParameter(ExecutionManagerInterface* owner,
                                                     std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(describe(), owner, orEmptyContext(std::move(context)), x, y) {
  const ParameterWidgetFactory& widgets = ParameterWidgetFactory::instance();
  auto container = widgets.createContainer(owner);
  slider_ = &widgets.createSlider(*container, L"Value:");
  // Ties the slider to VALUE's name in the context.
  slider_->contextKey = kValue.name;
  addParameterContainer(std::move(container));
  // A new slider starts at its definition's default.
  if (!kValue.holdsOwnType(*this->context()))
    kValue.store(*this->context(), DoubleSliderDefinition::kDefault.read(this->context()));
  // Runs after VALUE is settled, so a new handler's slider shows the default and any other shows
  // the stored value.
  applyContext();
}

void ZarnDoubleSliderParameter::applyContext() {
  const HandlerContext* c = context();
  // Arguments in order: decimals, steps, minimum, maximum, default and the current VALUE.
  slider_->setup(kDecimals, DoubleSliderDefinition::kSteps.read(c), DoubleSliderDefinition::kMin.read(c),
                 DoubleSliderDefinition::kMax.read(c), DoubleSliderDefinition::kDefault.read(c),
                 kValue.read(c));
}

void ZarnDoubleSliderParameter::parametersChanged() {
  // The slider's value is taken as it stands; unlike setValue, nothing is clamped here.
  kValue.store(*context(), slider_->value());
  markOutputsObsolete(*this);
}

void ZarnDoubleSliderParameter::setValue(double value) {
  const HandlerContext* c = context();
  const double min = DoubleSliderDefinition::kMin.read(c);
  const double max = DoubleSliderDefinition::kMax.read(c);
  // Clamped to the range: with min 0 and max 10, a value of 12 stores 10 and -3 stores 0.
  kValue.store(*context(), std::max(min, std::min(value, max)));
  // Moves the slider to the clamped value before downstream handlers are made obsolete.
  applyContext();
  markOutputsObsolete(*this);
}

// An obsolete output is published even when the value did not change (the
// slider moved and back): downstream handlers wait for a current input.
void ZarnDoubleSliderParameter::execute() {
  const double value = kValue.read(context());
  const auto* published = dynamic_cast<const SimpleDouble*>(outputs[0].data.get());
  // Also publishes when nothing is on the output or when it holds something other than a
  // SimpleDouble.
  if (outputs[0].obsolete || !published || published->value != value)
    publish(new SimpleDouble(value), outputs[0]);
  // Done is reported whether or not a new object was published.
  reportDone();
}
