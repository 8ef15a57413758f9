/*
 * Converts panel text fields to and from numbers; atof and atoi read the leading number and yield
 * 0 for text with none.
 */
#include "framework/definitions/ContextValues.h"

#include <cstdlib>

#include "model/TextConversion.h"

std::wstring fieldText(double value) { return toWide(formatText("%f", value)); }

std::wstring fieldText(int value) { return toWide(formatText("%d", value)); }

double fieldDouble(const std::wstring& text) { return std::atof(toNarrow(text).c_str()); }

int fieldInt(const std::wstring& text) { return std::atoi(toNarrow(text).c_str()); }
