#pragma once
#include <libxml/tree.h>

#include <string>
#include <vector>

// A parsed XML file, read with network access, entity substitution and DTD
// loading off and without printing parser messages. Owns the document.
class XmlDocument {
 public:
  // Throws ZarnException "Error: unable to parse file..." when the file cannot
  // be read or is not well-formed.
  explicit XmlDocument(const std::string& path);
  ~XmlDocument();
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // Nodes matched by an XPath expression, in document order. Throws
  // ZarnException "Error: unable to create new XPath context" or
  // "Error: unable to evaluate xpath expression".
  std::vector<xmlNodePtr> select(const char* expression) const;

  // The value of an attribute as UTF-8 text. Only text is taken: references to
  // entities declared in the document are left out, never expanded.
  static std::string text(const xmlAttr* attribute);

 private:
  xmlDocPtr doc_;
};
