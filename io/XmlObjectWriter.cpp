#include "io/XmlObjectWriter.h"

#include "io/XmlWriterCalls.h"
#include "model/TextConversion.h"
#include "model/npVector.h"

namespace {
void startObject(xmlTextWriterPtr writer, int type) {
  startXmlElement(writer, "OBJECT");
  writeXmlAttribute(writer, "TYPE", type);
}
}  // namespace

void writeTypeObject(xmlTextWriterPtr writer, int type) {
  startObject(writer, type);
  endXmlElement(writer);
}

void writeValueObject(xmlTextWriterPtr writer, int type, const std::string& value) {
  startObject(writer, type);
  writeXmlAttribute(writer, "VALUE", value);
  endXmlElement(writer);
}

void writeVectorObject(xmlTextWriterPtr writer, const npVectorBase& vector) {
  startObject(writer, vector.getType());
  writeXmlAttribute(writer, "SIZE", vector.size());
  for (int i = 1; i <= vector.size(); ++i) {
    startXmlElement(writer, "VALUE");
    checkXml(xmlTextWriterWriteString(writer, xmlText(toUtf8(vector.elementToString(i)).c_str())));
    endXmlElement(writer);
  }
  endXmlElement(writer);
}

void writeContext(const ParameterMap& parameters, xmlTextWriterPtr writer) {
  startXmlElement(writer, "CONTEXT");
  for (const auto& [key, object] : parameters) {
    startXmlElement(writer, toUtf8(key).c_str());
    if (object) object->writeXML(writer);
    endXmlElement(writer);
  }
  endXmlElement(writer);
}
