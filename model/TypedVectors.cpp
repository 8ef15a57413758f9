/*
 * Gives the typed vectors' elements their text forms. Parsing uses the C library's atoi and atof,
 * which give 0 for text that is not a number. Printing uses fixed notation through
 * exactNumberText, widened from the code page.
 */
#include "model/TypedVectors.h"

#include <cstdlib>

#include "model/ExactNumberText.h"
#include "model/TextConversion.h"

std::wstring intElementText(int value) { return std::to_wstring(value); }

int intElementFromText(const char* text) { return std::atoi(text); }

void VectorFloat::setElementFromText(int index, const char* text) {
  raw()[index] = static_cast<float>(std::atof(text));
}

std::wstring VectorFloat::elementToString(int index) const {
  return toWide(exactNumberText((*this)[index], std::chars_format::fixed, 8));
}

void VectorDouble::setElementFromText(int index, const char* text) {
  raw()[index] = std::atof(text);
}

std::wstring VectorDouble::elementToString(int index) const {
  return toWide(exactNumberText((*this)[index], std::chars_format::fixed, 16));
}

void VectorBool::setElementFromText(int index, const char* text) {
  // Only text whose integer value is 1 counts as true, so "2" or "true" give false.
  raw()[index] = std::atoi(text) == 1;
}

std::wstring VectorBool::elementToString(int index) const { return (*this)[index] ? L"1" : L"0"; }

void VectorString::setElementFromText(int index, const char* text) { raw()[index] = toWide(text); }
