/*
 * Rebuilds data objects and parameter maps from OBJECT and CONTEXT elements. readObject reads the
 * TYPE and VALUE attributes and tries a single value first, then a VectorInt built from VALUE
 * children. readContext applies readObject to each child of a CONTEXT. It can also list keys whose
 * text did not read whole, as judged by isWholeValueText.
 */
#include "io/XmlObjectReader.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "io/XmlNodes.h"
#include "model/Exceptions.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"
#include "model/TypedVectors.h"

namespace {
std::unique_ptr<ZarnObject> readVectorInt(const xmlNode* element) {
  // A missing SIZE reads as 0, so an element with no SIZE and no VALUE children gives an empty
  // vector.
  const int size = intAttribute(element, "SIZE", 0);
  long values = 0;
  for (const xmlNode* c = nextElement(element->children); c; c = nextElement(c->next))
    if (isElement(c, "VALUE")) ++values;
  // Checking the count before filling ensures each index from 1 to size is set exactly once.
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
  const ObjectType type = objectTypeOrUnknown(intAttribute(objectElement, "TYPE", 0));
  std::string value;
  // A missing VALUE attribute leaves the text empty, and it is passed on all the same.
  attributeText(objectElement, "VALUE", value);
  // createSimpleValue returns a raw pointer, taken into ownership here; null sends the type on to
  // the vector case.
  if (ZarnObject* simple = createSimpleValue(type, fromUtf8(value)))
    return std::unique_ptr<ZarnObject>(simple);
  if (type == ObjectType::VECTORINT) return readVectorInt(objectElement);
  throw ZarnException(L"Can not instantiate ZarnObject from XML!");
}

bool isWholeValueText(ObjectType type, const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  switch (type) {
    case ObjectType::DOUBLE:
      // Only finite numbers count, so "inf" and "1e999" are rejected.
      if (!std::isfinite(std::strtod(begin, &end))) return false;
      break;
    case ObjectType::INTEGER:
    case ObjectType::TYPE: {
      // errno is cleared because strtol sets it only on overflow.
      errno = 0;
      const long value = std::strtol(begin, &end, 10);
      // long can be wider than int, so the range is checked against int as well; "3000000000"
      // fails either way.
      if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
      break;
    }
    case ObjectType::BOOL:
      // Case matters: "true" is rejected.
      return text == "TRUE" || text == "FALSE";
    default:
      return true;
  }
  // The text must be non-empty and consumed to its end: "12abc" stops at 'a', and "" leaves end at
  // begin; leading spaces are still accepted by strtod and strtol.
  return end != begin && *end == '\0';
}

void readContext(const xmlNode* contextElement, ParameterMap& parameters,
                 std::vector<std::wstring>* unreadKeys) {
  for (const xmlNode* child = nextElement(contextElement->children); child;
       child = nextElement(child->next)) {
    const xmlNode* objectElement = nullptr;
    for (const xmlNode* c = nextElement(child->children); c; c = nextElement(c->next))
      if (isElement(c, "OBJECT")) objectElement = c;
    std::wstring key = fromUtf8(reinterpret_cast<const char*>(child->name));
    // Without an OBJECT the key is set to null, replacing any earlier object.
    parameters[key] = objectElement ? readObject(objectElement) : nullptr;
    std::string value;
    // parameters[key] is non-null here, because readObject either returns an object or throws.
    if (unreadKeys && objectElement && attributeText(objectElement, "VALUE", value) &&
        !isWholeValueText(parameters[key]->getType(), value))
      unreadKeys->push_back(key);
  }
}
