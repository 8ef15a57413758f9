#pragma once
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "framework/ParameterSlider.h"
#include "framework/SliderScale.h"

// A captioned slider over a range of doubles. Its text box shows the value
// and takes a typed one, which snaps to the nearest step; a text that is not
// a number is marked and not taken. The tooltips tell the range.
class parameterSlider : public wxPanel, public ParameterSlider {
 public:
  parameterSlider(ParameterContainer& container, const std::wstring& caption);

  void setup(int decimals, int steps, double min, double max, double defaultValue, double value) override;
  double value() const override { return scale_.valueAt(position_); }
  double minimum() const override { return scale_.min(); }
  double maximum() const override { return scale_.max(); }
  void setStatusText(const std::wstring& text) override;
  void showStatusText(bool shown) override;

  int position() const { return position_; }
  wxTextCtrl* valueText() const { return valueText_; }
  wxSlider* slider() const { return slider_; }
  // Whether the text box holds a refused text.
  bool refused() const { return refused_; }

 private:
  // The user moved the slider, or typed a value (taken when it is a number).
  void onScroll();
  void takeTypedValue();
  void moveTo(int position);
  void showValue();
  void markRefused(bool refused);

  SliderScale scale_;
  int position_ = 50;
  bool refused_ = false;
  wxSlider* slider_;
  wxTextCtrl* valueText_;
  wxStaticText* status_;
};
