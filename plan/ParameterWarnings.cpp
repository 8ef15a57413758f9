/*
 * Builds warning lines. The slider check walks the handler's parameter containers and compares
 * each slider's double context value with the slider's range.
 */
#include "plan/ParameterWarnings.h"

#include "framework/ParameterContainer.h"
#include "framework/ParameterSlider.h"
#include "framework/ZarnHandler.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"

std::wstring parameterWarning(int index, const std::wstring& key, const std::wstring& problem) {
  return L"Warning: handler " + std::to_wstring(index) + L", key " + key + L": " + problem + L"\n";
}

std::vector<std::wstring> sliderRangeWarnings(const ZarnHandler& handler, int index) {
  std::vector<std::wstring> warnings;
  for (const auto& container : handler.parameterContainers()) {
    const auto* slider = dynamic_cast<const ParameterSlider*>(container->widget());
    // Widgets that are not sliders, or have no context key, cannot be checked.
    if (!slider || slider->contextKey.empty()) continue;
    const auto* value =
        handler.context() ? handler.context()->parameter<SimpleDouble>(slider->contextKey) : nullptr;
    // A missing value gives no warning. The bounds are inclusive: with range 0 to 1, the value 1
    // passes and 1.5 warns.
    if (!value || (value->value >= slider->minimum() && value->value <= slider->maximum())) continue;
    warnings.push_back(
        parameterWarning(index, slider->contextKey,
                         toWide(formatText("VALUE %g is outside the slider's range %g to %g.", value->value,
                                           slider->minimum(), slider->maximum()))));
  }
  return warnings;
}
