/*
 * Converts between UTF-8 text and GML text made of ASCII with numeric references. encodeGmlText
 * walks the text by code points and writes '&' and non-ASCII characters as decimal references.
 * decodeGmlText turns decimal and hexadecimal references back into UTF-8 bytes and copies
 * everything else as it is.
 */
#include "io/GmlText.h"

#include <cctype>
#include <cstdlib>

namespace {
// For example, 233 is below 0x800, so it becomes 0xC3 0xA9: 0xC0 | (233 >> 6) and 0x80 | (233 &
// 0x3F).
void appendUtf8(std::string& out, unsigned long code) {
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}

// The code point of the UTF-8 character at text[i], and its length in n; the
// byte itself (n = 1) where no well-formed character starts.
unsigned long codePointAt(const std::string& text, size_t i, size_t& n) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char first = byte(i);
  n = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
  if (n == 1 || i + n > text.size()) {
    n = 1;
    return first;
  }
  // 0x7F >> n keeps the payload bits of the first byte: 0x1F for 2 bytes, 0x0F for 3 and 0x07 for
  // 4.
  unsigned long code = first & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      n = 1;
      return first;
    }
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  return code;
}
}  // namespace

std::string encodeGmlText(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    const unsigned long code = codePointAt(text, i, n);
    // "é" is read as 233 and written as "&#233;", and "&" as "&#38;". A lone byte counts as its
    // own value, so 0xFF becomes "&#255;".
    if (code == '&' || code >= 0x80)
      out += "&#" + std::to_string(code) + ";";
    else
      out += text[i];
    i += n;
  }
  return out;
}

std::string decodeGmlText(const std::string& text) {
  std::string out;
  for (const char* c = text.c_str(); *c;) {
    unsigned long code = 0;
    char* end = nullptr;
    if (c[0] == '&' && c[1] == '#') {
      const bool hex = c[2] == 'x' || c[2] == 'X';
      const char* digits = c + (hex ? 3 : 2);
      if (std::isxdigit(static_cast<unsigned char>(*digits)))
        code = std::strtoul(digits, &end, hex ? 16 : 10);
    }
    // Text that is not a complete reference is copied byte by byte: "&amp;", "&#65" without ';',
    // "&#0;" and values past 0x10FFFF.
    if (!end || *end != ';' || code == 0 || code > 0x10FFFF) {
      out += *c++;
      continue;
    }
    appendUtf8(out, code);
    c = end + 1;
  }
  return out;
}
