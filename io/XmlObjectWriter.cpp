#include "io/XmlObjectWriter.h"

#include <libxml/xmlwriter.h>

#include "model/Exceptions.h"
#include "model/TextConversion.h"
#include "model/npVector.h"

namespace {
void check(int result) {
  if (result < 0) throw ZarnException(L"Error reading/writing XML...");
}

const xmlChar* xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

void startObject(xmlTextWriterPtr writer, int type) {
  check(xmlTextWriterStartElement(writer, xml("OBJECT")));
  check(xmlTextWriterWriteAttribute(writer, xml("TYPE"), xml(std::to_string(type).c_str())));
}
}  // namespace

void writeTypeObject(xmlTextWriterPtr writer, int type) {
  startObject(writer, type);
  check(xmlTextWriterEndElement(writer));
}

void writeValueObject(xmlTextWriterPtr writer, int type, const std::string& value) {
  startObject(writer, type);
  check(xmlTextWriterWriteAttribute(writer, xml("VALUE"), xml(value.c_str())));
  check(xmlTextWriterEndElement(writer));
}

void writeVectorObject(xmlTextWriterPtr writer, const npVectorBase& vector) {
  startObject(writer, vector.getType());
  check(xmlTextWriterWriteAttribute(writer, xml("SIZE"), xml(std::to_string(vector.size()).c_str())));
  for (int i = 1; i <= vector.size(); ++i) {
    check(xmlTextWriterStartElement(writer, xml("VALUE")));
    check(xmlTextWriterWriteString(writer, xml(toUtf8(vector.elementToString(i)).c_str())));
    check(xmlTextWriterEndElement(writer));
  }
  check(xmlTextWriterEndElement(writer));
}

void writeContext(const ParameterMap& parameters, xmlTextWriterPtr writer) {
  check(xmlTextWriterStartElement(writer, xml("CONTEXT")));
  for (const auto& [key, object] : parameters) {
    check(xmlTextWriterStartElement(writer, xml(toUtf8(key).c_str())));
    if (object) object->writeXML(writer);
    check(xmlTextWriterEndElement(writer));
  }
  check(xmlTextWriterEndElement(writer));
}
