#pragma once
#include <string>

#include "framework/ParameterSlider.h"
#include "framework/SliderScale.h"

// A slider without a window: it holds its scale, position and texts.
class HeadlessSlider : public ParameterSlider {
 public:
  HeadlessSlider(ParameterContainer& container, const std::wstring& caption);

  void setup(int decimals, int steps, double min, double max, double defaultValue, double value) override;
  double value() const override { return scale_.valueAt(position_); }
  double minimum() const override { return scale_.min(); }
  double maximum() const override { return scale_.max(); }
  void setStatusText(const std::wstring& text) override { statusText_ = text; }
  void showStatusText(bool shown) override { statusShown_ = shown; }

  // The user drags the slider to a position (kept within 0..steps).
  void moveTo(int position);

  const std::wstring& caption() const { return caption_; }
  int position() const { return position_; }
  std::wstring valueText() const { return scale_.format(value()); }
  const std::wstring& statusText() const { return statusText_; }
  bool statusShown() const { return statusShown_; }

 private:
  std::wstring caption_;
  SliderScale scale_;
  int position_ = 50;
  std::wstring statusText_;
  bool statusShown_ = false;
};
