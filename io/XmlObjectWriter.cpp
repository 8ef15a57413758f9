/*
 * Serialises data objects and parameter maps as OBJECT and CONTEXT elements through the checked
 * writer calls. writeObject chooses the content by dynamic type: vectors first, then single values
 * through valueText. writeContext nests one OBJECT in each key's element.
 */
#include "io/XmlObjectWriter.h"

#include <optional>
#include <string>

#include "io/XmlWriterCalls.h"
#include "model/ExactNumberText.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"
#include "model/npVector.h"

namespace {
// VALUE attribute text of a single-value object; nothing for other classes.
std::optional<std::string> valueText(const ZarnObject& object) {
  if (auto* o = dynamic_cast<const SimpleInt*>(&object)) return formatText("%d", o->value);
  // "%f" when it keeps the value, else the shortest fixed text that does.
  if (auto* o = dynamic_cast<const SimpleDouble*>(&object))
    return exactNumberText(o->value, std::chars_format::fixed, 6);
  // The float overload checks that the text reads back as the same float, not as a double.
  if (auto* o = dynamic_cast<const SimpleFloat*>(&object))
    return exactNumberText(o->value, std::chars_format::fixed, 6);
  // These are the only two texts isWholeValueText accepts for BOOL.
  if (auto* o = dynamic_cast<const SimpleBool*>(&object)) return std::string(o->value ? "TRUE" : "FALSE");
  if (auto* o = dynamic_cast<const SimpleString*>(&object)) return toUtf8(o->value);
  if (auto* o = dynamic_cast<const SimpleObjectType*>(&object)) return formatText("%d", o->value);
  // No text means the OBJECT gets a TYPE attribute only.
  return std::nullopt;
}

void writeVectorContent(const npVectorBase& vector, xmlTextWriterPtr writer) {
  writeXmlAttribute(writer, "SIZE", vector.size());
  // Indices run from 1 to size, matching how the reader fills a VectorInt.
  for (int i = 1; i <= vector.size(); ++i) {
    startXmlElement(writer, "VALUE");
    // xmlTextWriterWriteString escapes markup characters in the element text.
    checkXml(xmlTextWriterWriteString(writer, xmlText(toUtf8(vector.elementToString(i)).c_str())));
    endXmlElement(writer);
  }
}
}  // namespace

void writeObject(const ZarnObject& object, xmlTextWriterPtr writer) {
  startXmlElement(writer, "OBJECT");
  writeXmlAttribute(writer, "TYPE", object.getType());
  // The vector test comes first, so a vector never gets a VALUE attribute.
  if (auto* vector = dynamic_cast<const npVectorBase*>(&object))
    writeVectorContent(*vector, writer);
  else if (auto value = valueText(object))
    writeXmlAttribute(writer, "VALUE", *value);
  endXmlElement(writer);
}

void writeContext(const ParameterMap& parameters, xmlTextWriterPtr writer) {
  startXmlElement(writer, "CONTEXT");
  for (const auto& [key, object] : parameters) {
    // The key becomes the element name as it stands, after conversion to UTF-8.
    startXmlElement(writer, toUtf8(key).c_str());
    // A null object gives an empty element, which readContext reads back as null.
    if (object) writeObject(*object, writer);
    endXmlElement(writer);
  }
  endXmlElement(writer);
}
