#include "model/TypedVectors.h"

#include <cstdlib>
#include <cwchar>

#include "model/TextConversion.h"

namespace {
std::wstring wideFormat(const wchar_t* format, double value) {
  // Fixed notation of any finite double fits: sign, 309 digits, point, 16 digits.
  wchar_t buffer[400];
  int n = std::swprintf(buffer, sizeof buffer / sizeof buffer[0], format, value);
  return std::wstring(buffer, n > 0 ? static_cast<size_t>(n) : 0);
}
}  // namespace

std::wstring intElementText(int value) { return std::to_wstring(value); }

int intElementFromText(const char* text) { return std::atoi(text); }

void VectorFloat::setElementFromText(int index, const char* text) {
  raw()[index] = static_cast<float>(std::atof(text));
}

std::wstring VectorFloat::elementToString(int index) const {
  return wideFormat(L"%.8f", (*this)[index]);
}

void VectorDouble::setElementFromText(int index, const char* text) {
  raw()[index] = std::atof(text);
}

std::wstring VectorDouble::elementToString(int index) const {
  return wideFormat(L"%.16f", (*this)[index]);
}

void VectorBool::setElementFromText(int index, const char* text) {
  raw()[index] = std::atoi(text) == 1;
}

std::wstring VectorBool::elementToString(int index) const { return (*this)[index] ? L"1" : L"0"; }

void VectorString::setElementFromText(int index, const char* text) { raw()[index] = toWide(text); }
