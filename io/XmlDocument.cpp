/*
 * Wraps libxml2 parsing of a file or a buffer in an owning XmlDocument. Both paths initialise the
 * parser first and use the same options, and a failed parse gives a document holding null.
 */
#include "io/XmlDocument.h"

#include <libxml/parser.h>

#include <cstdint>

namespace {
// NONET forbids fetching anything over the network; the other two silence the parser's error and
// warning output.
constexpr int kSafeOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
}

XmlDocument XmlDocument::parseFile(const std::string& path) {
  xmlInitParser();
  return XmlDocument(xmlReadFile(path.c_str(), nullptr, kSafeOptions));
}

XmlDocument XmlDocument::parseMemory(const char* data, size_t size) {
  xmlInitParser();
  // xmlReadMemory takes an int length, so a larger buffer gives an empty document instead of a
  // truncated length.
  if (size > static_cast<size_t>(INT32_MAX)) return XmlDocument(nullptr);
  return XmlDocument(xmlReadMemory(data, static_cast<int>(size), nullptr, nullptr, kSafeOptions));
}

xmlNode* XmlDocument::root() const { return doc_ ? xmlDocGetRootElement(doc_.get()) : nullptr; }
