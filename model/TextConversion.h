#pragma once
#include <string>

// Conversions between the program's wide strings and narrow text in the
// system's default multibyte code page (the C library's current LC_CTYPE).
// A byte that is no character of the code page survives toWide and toNarrow
// unchanged (it is kept as a reserved code point in between, which toUtf8
// takes as the Latin-1 character of that byte); other characters that cannot
// be converted become '?'.
std::string toNarrow(const std::wstring& text);
std::wstring toWide(const std::string& text);
std::wstring toWide(const char* text);

// Conversions between wide strings and UTF-8.
std::string toUtf8(const std::wstring& text);
std::wstring fromUtf8(const std::string& text);

// Sets the numeric category of the C locale to "C".
void useClassicNumericLocale();

// printf-style formatting into a narrow string.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
