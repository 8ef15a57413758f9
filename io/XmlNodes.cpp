/*
 * Small helpers over libxml2 node lists. They walk sibling links, match names with strcmp and
 * gather text from text and CDATA nodes, leaving other node types aside.
 */
#include "io/XmlNodes.h"

#include <cstdlib>
#include <cstring>

namespace {
bool sameName(const xmlChar* a, const char* b) {
  // A node without a name never matches.
  return a && std::strcmp(reinterpret_cast<const char*>(a), b) == 0;
}

std::string textOf(const xmlNode* first) {
  std::string text;
  for (const xmlNode* n = first; n; n = n->next) {
    // Other child types, entity references among them, add nothing to the text.
    if ((n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) && n->content)
      text += reinterpret_cast<const char*>(n->content);
  }
  return text;
}
}  // namespace

bool isElement(const xmlNode* node, const char* name) {
  return node && node->type == XML_ELEMENT_NODE && sameName(node->name, name);
}

const xmlNode* nextElement(const xmlNode* node) {
  while (node && node->type != XML_ELEMENT_NODE) node = node->next;
  return node;
}

bool attributeText(const xmlNode* element, const char* name, std::string& text) {
  // The first attribute with a matching name wins.
  for (const xmlAttr* a = element->properties; a; a = a->next) {
    if (sameName(a->name, name)) {
      // An attribute's value lives in its child text nodes.
      text = textOf(a->children);
      return true;
    }
  }
  return false;
}

std::string elementText(const xmlNode* element) { return textOf(element->children); }

int intAttribute(const xmlNode* element, const char* name, int missing) {
  std::string text;
  // atoi gives 0 for non-numeric text, so TYPE="abc" reads as 0 rather than as missing.
  return attributeText(element, name, text) ? std::atoi(text.c_str()) : missing;
}
