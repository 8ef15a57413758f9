#pragma once
#include <string>
#include <vector>

class ZarnHandler;

// Warning lines about the context values of a handler with id index.

// "Warning: handler INDEX, key KEY: PROBLEM" and a line feed.
std::wstring parameterWarning(int index, const std::wstring& key, const std::wstring& problem);

// A line for each slider of the handler whose context value lies outside the
// slider's range.
std::vector<std::wstring> sliderRangeWarnings(const ZarnHandler& handler, int index);
