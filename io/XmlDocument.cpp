#include "io/XmlDocument.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <memory>

#include "model/Exceptions.h"

namespace {

struct XPathContextDeleter {
  void operator()(xmlXPathContextPtr p) const { xmlXPathFreeContext(p); }
};
struct XPathObjectDeleter {
  void operator()(xmlXPathObjectPtr p) const { xmlXPathFreeObject(p); }
};

}  // namespace

std::string XmlDocument::text(const xmlAttr* attribute) {
  std::string out;
  for (const xmlNode* n = attribute->children; n; n = n->next)
    if (n->type == XML_TEXT_NODE && n->content)
      out += reinterpret_cast<const char*>(n->content);
  return out;
}

XmlDocument::XmlDocument(const std::string& path) {
  xmlInitParser();
  doc_ = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc_) throw ZarnException(std::string("Error: unable to parse file..."));
}

XmlDocument::~XmlDocument() { xmlFreeDoc(doc_); }

std::vector<xmlNodePtr> XmlDocument::select(const char* expression) const {
  std::unique_ptr<xmlXPathContext, XPathContextDeleter> context(xmlXPathNewContext(doc_));
  if (!context) throw ZarnException(std::string("Error: unable to create new XPath context"));
  std::unique_ptr<xmlXPathObject, XPathObjectDeleter> result(
      xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression), context.get()));
  if (!result) throw ZarnException(std::string("Error: unable to evaluate xpath expression"));
  std::vector<xmlNodePtr> nodes;
  if (result->nodesetval)
    nodes.assign(result->nodesetval->nodeTab, result->nodesetval->nodeTab + result->nodesetval->nodeNr);
  return nodes;
}
