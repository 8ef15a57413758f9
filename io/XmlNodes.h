#pragma once
#include <libxml/tree.h>

#include <string>

// Reading parsed XML trees. Names are compared exactly; text is taken from text
// and CDATA children only, so entity references are never expanded.

// True when node is an element named name.
bool isElement(const xmlNode* node, const char* name);
// First element child at or after node (node itself included); null when none.
const xmlNode* nextElement(const xmlNode* node);
// UTF-8 value of the attribute name of element; false when it has none.
bool attributeText(const xmlNode* element, const char* name, std::string& text);
// UTF-8 text content of element (its direct text and CDATA children).
std::string elementText(const xmlNode* element);
// atoi of the attribute's value; missing when the element has no such attribute.
int intAttribute(const xmlNode* element, const char* name, int missing);
