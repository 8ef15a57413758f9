/*
 * Converts between wide strings and narrow bytes, either through the C locale's multibyte
 * conversion or as UTF-8 coded here, and formats narrow text printf-style. A byte the locale
 * cannot decode survives a round trip: toWide keeps it as a reserved code point and toNarrow
 * writes the same byte back. useClassicNumericLocale pins the decimal point for number parsing and
 * printing.
 */
#include "model/TextConversion.h"

#include <climits>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <vector>

namespace {
// A byte that is no character of the code page (a Latin-1 letter in a UTF-8
// locale) is kept in a wide string as one of these 128 reserved code points,
// so that it is written back as the same byte.
constexpr wchar_t kEscapedByteBase = 0xDC00;

// Only 0xDC80..0xDCFF count, the values toWide makes from bytes 0x80..0xFF.
bool isEscapedByte(wchar_t c) { return c >= kEscapedByteBase + 0x80 && c <= kEscapedByteBase + 0xFF; }
}  // namespace

std::string toNarrow(const std::wstring& text) {
  std::string out;
  out.reserve(text.size());
  std::mbstate_t state{};
  char buffer[MB_LEN_MAX];
  for (wchar_t c : text) {
    if (isEscapedByte(c)) {
      // Byte 0xE9, kept as 0xDCE9, comes back as 0xE9 without passing through the locale.
      out.push_back(static_cast<char>(c - kEscapedByteBase));
      continue;
    }
    size_t n = std::wcrtomb(buffer, c, &state);
    // A character the locale cannot encode becomes '?', and the state is reset so the next
    // character starts clean.
    if (n == static_cast<size_t>(-1)) {
      out.push_back('?');
      state = std::mbstate_t{};
    } else {
      out.append(buffer, n);
    }
  }
  return out;
}

std::wstring toWide(const std::string& text) {
  std::wstring out;
  out.reserve(text.size());
  std::mbstate_t state{};
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    wchar_t c;
    size_t n = std::mbrtowc(&c, p, left, &state);
    // An invalid sequence, or one cut off at the end (-2), costs one byte: a byte at or above 0x80
    // is kept as a reserved code point, and an ASCII byte becomes '?'.
    if (n == static_cast<size_t>(-1) || n == static_cast<size_t>(-2)) {
      const auto byte = static_cast<unsigned char>(*p);
      out.push_back(byte >= 0x80 ? static_cast<wchar_t>(kEscapedByteBase + byte) : L'?');
      state = std::mbstate_t{};
      n = 1;
    } else if (n == 0) {
      out.push_back(L'\0');
      n = 1;
    } else {
      out.push_back(c);
    }
    p += n;
    left -= n;
  }
  return out;
}

std::wstring toWide(const char* text) { return toWide(std::string(text ? text : "")); }

std::string toUtf8(const std::wstring& text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t wc : text) {
    // A kept byte is taken as the Latin-1 character of that number.
    auto c = static_cast<unsigned long>(isEscapedByte(wc) ? wc - kEscapedByteBase : wc);
    // Encoded by hand, so the result does not depend on the locale: U+00E9 becomes C3 A9.
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x110000) {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back('?');
    }
  }
  return out;
}

std::wstring fromUtf8(const std::string& text) {
  std::wstring out;
  out.reserve(text.size());
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    auto b = static_cast<unsigned char>(text[i]);
    // The lead byte fixes the number of continuation bytes: 110xxxxx one, 1110xxxx two, 11110xxx
    // three; any other byte at or above 0x80 gives -1.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    // A multibyte lead needs i + extra below n, or the sequence is cut off; the added 1 lets a
    // single byte always pass.
    if (extra < 0 || i + extra >= n + (extra == 0 ? 1 : 0)) {
      out.push_back(L'?');
      ++i;
      continue;
    }
    // The lead keeps 5, 4 or 3 payload bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    unsigned long c = extra == 0 ? b : (b & (0x3F >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto cb = static_cast<unsigned char>(text[i + k]);
      if ((cb & 0xC0) != 0x80) { ok = false; break; }
      c = (c << 6) | (cb & 0x3F);
    }
    if (!ok) {
      out.push_back(L'?');
      // Only the lead byte is dropped, so the bytes after it are read again as new starts.
      ++i;
      continue;
    }
    out.push_back(static_cast<wchar_t>(c));
    i += extra + 1;
  }
  return out;
}

// Makes atof and %f use '.' as the decimal point whatever locale was set before.
void useClassicNumericLocale() { std::setlocale(LC_NUMERIC, "C"); }

std::string formatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  // vsnprintf consumes the list it is given, so the sizing pass works on a copy and args stays for
  // the real write.
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out;
  // An empty result or a format error gives an empty string; otherwise one more byte holds the
  // terminator vsnprintf writes, and it is trimmed afterwards.
  if (n > 0) {
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(&out[0], out.size(), format, args);
    out.resize(static_cast<size_t>(n));
  }
  va_end(args);
  return out;
}
