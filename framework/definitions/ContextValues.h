#pragma once
#include <memory>
#include <string>

#include "framework/HandlerContext.h"

// Reading and writing single-value parameters (SimpleInt, SimpleDouble, ...,
// whose value field is `value`) for the definition models.

// Copies the value under key into out when the key holds a T; else leaves out.
template <typename T, typename V>
void readValue(const HandlerContext& context, const std::wstring& key, V& out) {
  if (const T* object = context.parameter<T>(key)) out = object->value;
}

// Writes value into the T under key, replacing whatever else the key holds.
template <typename T, typename V>
void storeValue(HandlerContext& context, const std::wstring& key, const V& value) {
  if (T* object = context.parameter<T>(key))
    object->value = value;
  else
    context.setParameter(key, std::make_unique<T>(value));
}

// Text fields of the panels: numbers are shown with "%f" and "%d" and read
// back with atof and atoi.
std::wstring fieldText(double value);
std::wstring fieldText(int value);
double fieldDouble(const std::wstring& text);
int fieldInt(const std::wstring& text);

// Shows the value under key in a text field when the key holds a T.
template <typename T>
void loadField(const HandlerContext& context, const std::wstring& key, std::wstring& text) {
  if (const T* object = context.parameter<T>(key)) text = fieldText(object->value);
}
