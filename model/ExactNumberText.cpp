/*
 * Formats a number with the given notation and precision and keeps that text only when strtod
 * reads it back as the same value with the same sign. Otherwise it falls back to the shortest
 * round-trip text from to_chars for the value's own type. For example, 1e-7 in fixed notation with
 * precision 6 gives "0.000000", which reads back as 0, so "0.0000001" is returned.
 */
#include "model/ExactNumberText.h"

#include <cmath>
#include <cstdlib>

namespace {
// Fixed notation of any finite double fits: sign, 309 digits, point, 16 digits.
constexpr size_t kTextSize = 400;

template <typename T>
bool readsBackAs(const std::string& text, T value) {
  // Rounding back to T lets a float pass: 0.1f prints "0.100000", which reads as the double 0.1
  // and rounds to 0.1f again.
  const T back = static_cast<T>(std::strtod(text.c_str(), nullptr));
  // Comparing sign bits keeps -0 apart from 0, which compare equal.
  return back == value && std::signbit(back) == std::signbit(value);
}

template <typename T>
std::string exactText(T value, std::chars_format notation, int precision) {
  char text[kTextSize];
  // The float is widened to double, so both types share the same usual formats.
  auto result = std::to_chars(text, text + kTextSize, static_cast<double>(value), notation, precision);
  std::string usual(text, result.ptr);
  // NaN never equals itself, so non-finite values keep their usual text without the check.
  if (!std::isfinite(value) || readsBackAs(usual, value)) return usual;
  // Without a precision, to_chars gives the shortest text that round-trips for T itself.
  result = std::to_chars(text, text + kTextSize, value, notation);
  return std::string(text, result.ptr);
}
}  // namespace

std::string exactNumberText(double value, std::chars_format notation, int precision) {
  return exactText(value, notation, precision);
}

std::string exactNumberText(float value, std::chars_format notation, int precision) {
  return exactText(value, notation, precision);
}
