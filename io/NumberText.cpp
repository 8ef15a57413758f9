#include "io/NumberText.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <string>

int digitsToInt(std::string_view digits) {
  long long value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    if (value > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(value);
}

double textToDouble(std::string_view text) {
  const char* p = text.data();
  const char* end = p + text.size();
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  // from_chars would accept a second minus sign, which strtod does not.
  if (p == end || *p == '+' || *p == '-') return 0.0;
  double value = 0.0;
  const auto result = std::from_chars(p, end, value, std::chars_format::general);
  if (result.ec == std::errc::invalid_argument) return 0.0;
  if (result.ec == std::errc::result_out_of_range) {
    // Overflow and underflow: strtod's infinity, zero or subnormal.
    value = std::strtod(std::string(p, result.ptr).c_str(), nullptr);
  }
  return negative ? -value : value;
}
