/*
 * Keeps the slider's position in steps and converts between positions and values through
 * SliderScale.
 */
#include "framework/HeadlessSlider.h"

#include <algorithm>

HeadlessSlider::HeadlessSlider(ParameterContainer& container, const std::wstring& caption)
    : ParameterSlider(container), caption_(caption) {}

void HeadlessSlider::setup(int decimals, int steps, double min, double max, double defaultValue,
                           double value) {
  scale_.setup(decimals, steps, min, max, defaultValue);
  // The starting value is turned into a position; value() later derives the value back from that
  // position.
  position_ = scale_.positionOf(value);
}

void HeadlessSlider::moveTo(int position) {
  // With 100 steps, 150 becomes 100 and -5 becomes 0; a negative step count makes every position
  // 0.
  position_ = std::clamp(position, 0, std::max(scale_.steps(), 0));
  notifyChanged();
}
