#pragma once
#include <string>

// Text of GML strings as networkx reads and writes it: ASCII only, with '&'
// and every character beyond ASCII as a numeric character reference (&#38;,
// &#233;). igraph's GML writer puts UTF-8 bytes in the file, and its reader
// decodes &amp; and the like but leaves numeric references as they are, so
// that '&' is written as &#38; for the text to be decoded once.

// text (UTF-8; a byte that starts no UTF-8 character stands for itself) with
// '&' and the characters beyond ASCII written as references.
std::string encodeGmlText(const std::string& text);
// text with its references (&#38; and &#x26;) replaced by their UTF-8 bytes.
std::string decodeGmlText(const std::string& text);
