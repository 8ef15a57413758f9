/*
 * Prints, for every handler type or for one, a block with the type number and catalogue name, then
 * the pins and context keys of a handler created with its definition panel's defaults. printType
 * gives the handler a short-lived ConsolePlan as owner and a context filled by the definition
 * model, then prints its input pins, output pins and context. When creating the handler throws,
 * the block carries the exception text and lists the keys of a freshly defined context instead.
 * The catalogue is built per call only to supply the display names.
 */
#include "cli/HandlerListing.h"

#include <exception>
#include <memory>
#include <string>

#include "cli/ConsolePlan.h"
#include "framework/HandlerCatalogue.h"
#include "framework/HandlerContext.h"
#include "framework/HandlerFactory.h"
#include "framework/definitions/DefinitionModel.h"
#include "model/ExactNumberText.h"
#include "model/ObjectType.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"

namespace {
// The value of a context entry as a plan file's VALUE holds it; other objects
// by their type only.
std::string valueText(const ZarnObject* object) {
  if (!object) return "(none)";
  if (const auto* d = dynamic_cast<const SimpleDouble*>(object))
    return exactNumberText(d->value, std::chars_format::general, 6);
  if (const auto* i = dynamic_cast<const SimpleInt*>(object)) return std::to_string(i->value);
  if (const auto* t = dynamic_cast<const SimpleObjectType*>(object)) return std::to_string(t->value);
  if (const auto* b = dynamic_cast<const SimpleBool*>(object)) return b->value ? "TRUE" : "FALSE";
  if (const auto* s = dynamic_cast<const SimpleString*>(object)) return "\"" + toNarrow(s->value) + "\"";
  // Any other object prints only its type name in parentheses, so a key of an unlisted type still
  // gets a line.
  return "(" + toNarrow(typeName(object->getType())) + ")";
}

// Each call builds a new context, so the fallback in printType gets its own defaults rather than
// reusing the one handed to createHandler.
std::unique_ptr<HandlerContext> definedContext(const HandlerFactory& factory, int type) {
  auto context = std::make_unique<HandlerContext>();
  createDefinitionModel(definitionPanelFor(type, factory))->initContext(*context);
  return context;
}

void printPins(const char* direction, const PinList& pins, std::FILE* out) {
  for (int i = 0; i < pins.size(); ++i)
    std::fprintf(out, "  %s pin %d: %s (%s)\n", direction, i, toNarrow(pins[i].name).c_str(),
                 toNarrow(typeName(pins[i].type)).c_str());
}

void printKeys(const HandlerContext& context, std::FILE* out) {
  for (const auto& [key, object] : context)
    std::fprintf(out, "  key %s = %s\n", toNarrow(key).c_str(), valueText(object.get()).c_str());
}

void printType(const HandlerFactory& factory, HandlerCatalogue& catalogue, int type, std::FILE* out) {
  std::fprintf(out, "%d %s\n", type, toNarrow(catalogue.displayName(type)).c_str());
  // The handler is declared after this owner inside the try, so it is destroyed before the owner
  // it was created for.
  ConsolePlan owner(factory);
  try {
    const auto handler = factory.createHandler(&owner, definedContext(factory, type), type, 0, 0);
    printPins("input", handler->inputs, out);
    printPins("output", handler->outputs, out);
    printKeys(*handler->context(), out);
  } catch (const std::exception& e) {
    // Pins are not printed on this path, only the message; the keys still come from the definition
    // defaults the handler would have started from.
    std::fprintf(out, "  pins follow its definition (%s)\n", e.what());
    printKeys(*definedContext(factory, type), out);
  }
}
}  // namespace

void listHandlerTypes(const HandlerFactory& factory, std::FILE* out) {
  // The catalogue is built once here for the whole list, not once per type.
  HandlerCatalogue catalogue = buildCatalogue(factory);
  for (int type : factory.types()) printType(factory, catalogue, type, out);
}

bool describeHandlerType(const HandlerFactory& factory, int type, std::FILE* out) {
  // Checked before building the catalogue, so an unknown type prints nothing and the caller
  // reports it.
  if (!factory.hasClass(type)) return false;
  HandlerCatalogue catalogue = buildCatalogue(factory);
  printType(factory, catalogue, type, out);
  return true;
}
