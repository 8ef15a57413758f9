/*
 * Keeps a spin value at or above its lower bound, which is 0 until setup raises it to 1.
 */
#include "framework/HeadlessSpinner.h"

#include <algorithm>

HeadlessSpinner::HeadlessSpinner(ParameterContainer& container, const std::wstring& caption)
    : ParameterSpinner(container), caption_(caption) {}

void HeadlessSpinner::setup(int value, const std::wstring& text) {
  minimum_ = 1;
  // For example, setup(0, text) stores 1.
  value_ = std::max(value, minimum_);
  text_ = text;
}

void HeadlessSpinner::change(int value) {
  // Before setup the bound is 0, so a negative value becomes 0.
  value_ = std::max(value, minimum_);
  notifyChanged();
}
