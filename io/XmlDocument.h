#pragma once
#include <libxml/tree.h>

#include <memory>
#include <string>

// A parsed XML document, owned. Parsing never touches the network, loads no
// external DTD or entity, does not substitute entities and prints no parser
// errors or warnings (libxml2's encoding converters still report bad input
// bytes on stderr); a document that does not parse leaves the object empty.
class XmlDocument {
 public:
  static XmlDocument parseFile(const std::string& path);
  static XmlDocument parseMemory(const char* data, size_t size);

  bool parsed() const { return doc_ != nullptr; }
  xmlDoc* get() const { return doc_.get(); }
  // Root element; null when the document did not parse.
  xmlNode* root() const;

 private:
  struct Free {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
  };
  explicit XmlDocument(xmlDoc* doc) : doc_(doc) {}

  std::unique_ptr<xmlDoc, Free> doc_;
};
