/*
 * Runs an XPath expression over a parsed document with libxml2 and copies the matched node
 * pointers out. The context and the result object are held by unique_ptr deleters, so both are
 * freed on every return and every throw.
 */
#include "io/XPathQuery.h"

#include <libxml/xpath.h>

#include <memory>

#include "model/Exceptions.h"

namespace {
struct FreeContext {
  void operator()(xmlXPathContext* p) const { xmlXPathFreeContext(p); }
};
struct FreeObject {
  void operator()(xmlXPathObject* p) const { xmlXPathFreeObject(p); }
};
}  // namespace

std::vector<xmlNode*> selectNodes(const XmlDocument& document, const char* expression) {
  std::unique_ptr<xmlXPathContext, FreeContext> context(xmlXPathNewContext(document.get()));
  if (!context) throw ZarnException(L"Error: unable to create new XPath context");
  std::unique_ptr<xmlXPathObject, FreeObject> result(
      xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression), context.get()));
  if (!result) throw ZarnException(L"Error: unable to evaluate xpath expression");
  std::vector<xmlNode*> nodes;
  // A result that is not a node set, or an empty one, can have no node set, and then the vector
  // stays empty.
  if (result->nodesetval)
    nodes.assign(result->nodesetval->nodeTab, result->nodesetval->nodeTab + result->nodesetval->nodeNr);
  return nodes;
}
