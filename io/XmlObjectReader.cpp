#include "io/XmlObjectReader.h"

#include <cstdlib>

#include "io/XmlNodes.h"
#include "model/Exceptions.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"
#include "model/TypedVectors.h"

namespace {
std::unique_ptr<ZarnObject> readVectorInt(const xmlNode* element) {
  const int size = intAttribute(element, "SIZE", 0);
  long values = 0;
  for (const xmlNode* c = nextElement(element->children); c; c = nextElement(c->next))
    if (isElement(c, "VALUE")) ++values;
  if (size != values) {
    throw ZarnException(formatText(
        "Can not instantiate ZarnObject from XML: SIZE %d does not match %ld VALUE elements!", size, values));
  }
  auto vector = std::make_unique<VectorInt>(size);
  int k = 0;
  for (const xmlNode* c = nextElement(element->children); c; c = nextElement(c->next))
    if (isElement(c, "VALUE")) vector->setElementFromText(++k, elementText(c).c_str());
  return vector;
}
}  // namespace

std::unique_ptr<ZarnObject> readObject(const xmlNode* objectElement) {
  const int type = intAttribute(objectElement, "TYPE", 0);
  std::string value;
  attributeText(objectElement, "VALUE", value);
  if (ZarnObject* simple = createSimpleValue(type, fromUtf8(value)))
    return std::unique_ptr<ZarnObject>(simple);
  if (type == VECTORINT) return readVectorInt(objectElement);
  throw ZarnException(L"Can not instantiate ZarnObject from XML!");
}

void readContext(const xmlNode* contextElement, ParameterMap& parameters) {
  for (const xmlNode* child = nextElement(contextElement->children); child;
       child = nextElement(child->next)) {
    const xmlNode* objectElement = nullptr;
    for (const xmlNode* c = nextElement(child->children); c; c = nextElement(c->next))
      if (isElement(c, "OBJECT")) objectElement = c;
    std::wstring key = fromUtf8(reinterpret_cast<const char*>(child->name));
    parameters[key] = objectElement ? readObject(objectElement) : nullptr;
  }
}
