/*
 * Builds the pieces of a progress report: counts with grouped digits, seconds as a clock reading,
 * and a full line with the percentage done and the estimated time left.
 */
#include "framework/ProgressText.h"

#include <algorithm>

std::wstring groupedCount(long long count) {
  // Groups the digits of the magnitude, then restores the sign: -1234567 gives "1,234,567", then
  // "-1,234,567".
  const std::wstring digits = std::to_wstring(count < 0 ? -count : count);
  std::wstring out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the digits from it to the end number a multiple of three.
    // For "993230", i = 3 leaves 3 digits, giving "993,230".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += L',';
    out += digits[i];
  }
  return count < 0 ? L"-" + out : out;
}

std::wstring progressText(const std::wstring& what, long long done, long long total,
                          const std::wstring& unit) {
  return what + L": " + groupedCount(done) + L" of " + groupedCount(total) + L" " + unit;
}

std::wstring clockText(double seconds) {
  // Negative seconds count as 0, and fractions are cut off: 3725.9 gives 1 h, 2 min, 5 s,
  // "1:02:05".
  const long long total = seconds > 0 ? static_cast<long long>(seconds) : 0;
  const long long hours = total / 3600, minutes = total / 60 % 60, rest = total % 60;
  auto twoDigits = [](long long n) { return (n < 10 ? L"0" : L"") + std::to_wstring(n); };
  if (hours > 0) return std::to_wstring(hours) + L":" + twoDigits(minutes) + L":" + twoDigits(rest);
  return std::to_wstring(minutes) + L":" + twoDigits(rest);
}

std::wstring progressLine(const std::wstring& description, const std::wstring& text,
                          std::optional<double> fraction, double elapsedSeconds) {
  std::wstring line = description.empty() ? text : L"[" + description + L"] " + text;
  // An unknown fraction counts as 0, so no time left is shown. A known one is clamped into [0, 1].
  const double done = fraction ? std::clamp(*fraction, 0.0, 1.0) : 0.0;
  if (fraction) line += L"  " + std::to_wstring(static_cast<int>(done * 100.0)) + L"%";
  line += L"  " + clockText(elapsedSeconds) + L" elapsed";
  // For example, 12 s elapsed at 0.41 done gives 12 × 0.59 / 0.41 ≈ 17.3 s, shown as "0:17 left".
  if (done > 0.0) line += L"  " + clockText(elapsedSeconds * (1.0 - done) / done) + L" left";
  return line;
}
