#pragma once
#include <libxml/xmlwriter.h>

#include <string>

// Checked calls on a libxml2 text writer: each throws ZarnException
// "Error reading/writing XML..." when the writer reports an error.
void checkXml(int writerResult);
void startElement(xmlTextWriterPtr writer, const char* name);
// value is UTF-8 text; the writer escapes markup characters.
void writeAttribute(xmlTextWriterPtr writer, const char* name, const std::string& value);
// The number written with "%d".
void writeAttribute(xmlTextWriterPtr writer, const char* name, int value);
void endElement(xmlTextWriterPtr writer);
