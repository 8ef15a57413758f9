#include "io/XmlObjectWriter.h"

#include <libxml/xmlwriter.h>

#include "io/XmlWriterCalls.h"
#include "model/TextConversion.h"
#include "model/npVector.h"

namespace {
void startObject(xmlTextWriterPtr writer, int type) {
  startElement(writer, "OBJECT");
  writeAttribute(writer, "TYPE", type);
}
}  // namespace

void writeTypeObject(xmlTextWriterPtr writer, int type) {
  startObject(writer, type);
  endElement(writer);
}

void writeValueObject(xmlTextWriterPtr writer, int type, const std::string& value) {
  startObject(writer, type);
  writeAttribute(writer, "VALUE", value);
  endElement(writer);
}

void writeVectorObject(xmlTextWriterPtr writer, const npVectorBase& vector) {
  startObject(writer, vector.getType());
  writeAttribute(writer, "SIZE", vector.size());
  for (int i = 1; i <= vector.size(); ++i) {
    startElement(writer, "VALUE");
    checkXml(xmlTextWriterWriteString(
        writer, reinterpret_cast<const xmlChar*>(toUtf8(vector.elementToString(i)).c_str())));
    endElement(writer);
  }
  endElement(writer);
}

void writeContext(const ParameterMap& parameters, xmlTextWriterPtr writer) {
  startElement(writer, "CONTEXT");
  for (const auto& [key, object] : parameters) {
    startElement(writer, toUtf8(key).c_str());
    if (object) object->writeXML(writer);
    endElement(writer);
  }
  endElement(writer);
}
