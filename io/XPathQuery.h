#pragma once
#include <libxml/tree.h>

#include <vector>

#include "io/XmlDocument.h"

// Nodes of a parsed document matched by an XPath expression, in document order.
// Throws ZarnException "Error: unable to create new XPath context" or
// "Error: unable to evaluate xpath expression".
std::vector<xmlNode*> selectNodes(const XmlDocument& document, const char* expression);
