#include "io/XmlWriterCalls.h"

#include "model/Exceptions.h"

namespace {
const xmlChar* xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
}  // namespace

void checkXml(int writerResult) {
  if (writerResult < 0) throw ZarnException(L"Error reading/writing XML...");
}

void startElement(xmlTextWriterPtr writer, const char* name) {
  checkXml(xmlTextWriterStartElement(writer, xml(name)));
}

void writeAttribute(xmlTextWriterPtr writer, const char* name, const std::string& value) {
  checkXml(xmlTextWriterWriteAttribute(writer, xml(name), xml(value.c_str())));
}

void writeAttribute(xmlTextWriterPtr writer, const char* name, int value) {
  writeAttribute(writer, name, std::to_string(value));
}

void endElement(xmlTextWriterPtr writer) { checkXml(xmlTextWriterEndElement(writer)); }
