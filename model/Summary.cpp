/*
 * Builds the text shown for a pin: its name and type name and, when an object is present, a
 * further line with a network's counts, a vector-like object's size, or the value of a number or
 * flag.
 */
#include "model/Summary.h"

#include "model/Network.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"

std::wstring summaryText(const std::wstring& pinName, ObjectType pinType, const ZarnObject* object) {
  std::wstring text = pinName + L"\nType: " + typeName(pinType);
  if (!object) return text;
  std::string more;
  // The pin type picks the case, and each dynamic_cast checks that the object really has that
  // class; a mismatch adds nothing.
  switch (pinType) {
    case ObjectType::NETWORK: {
      const auto* g = dynamic_cast<const Graph*>(object);
      if (!g) break;
      more = formatText("\nNumber of Vertices: %d\nNumber of Arcs: %d\nNumber of Edges: %d"
                        "\nNumber of Loops: %d",
                        g->vertexCount, g->arcCount(), g->edgeCount(), g->loopCount());
      break;
    }
    case ObjectType::PARTITION:
    case ObjectType::VECTORDOUBLE:
    case ObjectType::VECTORFLOAT:
    case ObjectType::VECTORINT:
    case ObjectType::VECTORSTRING:
    case ObjectType::VECTORBOOL:
    case ObjectType::PERMUTATION:
    case ObjectType::CLUSTER:
      more = formatText("\nSize: %d", object->size());
      break;
    // Five decimals are always printed: 0.5 shows as "Value: 0.50000".
    case ObjectType::DOUBLE:
      if (const auto* d = dynamic_cast<const SimpleDouble*>(object))
        more = formatText("\nValue: %.5f", d->value);
      break;
    case ObjectType::FLOAT:
      if (const auto* f = dynamic_cast<const SimpleFloat*>(object))
        more = formatText("\nValue: %.5f", static_cast<double>(f->value));
      break;
    case ObjectType::INTEGER:
      if (const auto* i = dynamic_cast<const SimpleInt*>(object)) more = formatText("\nValue: %d", i->value);
      break;
    case ObjectType::BOOL:
      if (const auto* b = dynamic_cast<const SimpleBool*>(object))
        more = std::string("\nValue: ") + (b->value ? "True" : "False");
      break;
    // Other types, such as strings, styles and types, show only the name and type lines.
    default: break;
  }
  // The extra line is built narrow by formatText and widened through the current locale.
  return text + toWide(more);
}
