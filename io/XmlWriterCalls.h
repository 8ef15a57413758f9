#pragma once
#include <libxml/xmlwriter.h>

#include <string>

// Checked calls of the libxml2 text writer: a negative result throws
// ZarnException "Error reading/writing XML...". Names and values are UTF-8.

void checkXml(int result);
const xmlChar* xmlText(const char* text);

void startXmlElement(xmlTextWriterPtr writer, const char* name);
void endXmlElement(xmlTextWriterPtr writer);
void writeXmlAttribute(xmlTextWriterPtr writer, const char* name, const std::string& value);
// The value with "%d".
void writeXmlAttribute(xmlTextWriterPtr writer, const char* name, int value);
