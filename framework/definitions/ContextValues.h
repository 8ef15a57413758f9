#pragma once
#include <string>

#include "framework/ContextKey.h"

// Text fields of the panels: numbers are shown with "%f" and "%d" and read
// back with atof and atoi.
std::wstring fieldText(double value);
std::wstring fieldText(int value);
double fieldDouble(const std::wstring& text);
int fieldInt(const std::wstring& text);

// Shows the value under the key in a text field when the key holds its type.
template <typename T>
void loadField(const HandlerContext& context, const ContextKey<T>& key, std::wstring& text) {
  if (const T* object = context.parameter<T>(key.name)) text = fieldText(object->value);
}
