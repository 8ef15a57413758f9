/*
 * Applies one command-line setting, INDEX.KEY=VALUE, to a plan. It finds the handler and its
 * context key, builds a value of the key's current type and stores it, then reapplies the
 * handler's context and passes the slider range warnings to the plan. It returns an empty string
 * on success, or otherwise a message starting with the setting; every check runs before the
 * context is changed.
 */
#include "cli/ContextOverride.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "framework/HandlerContext.h"
#include "framework/ZarnHandler.h"
#include "io/XmlObjectReader.h"
#include "model/ObjectType.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"
#include "plan/AnalysisPlan.h"
#include "plan/ParameterWarnings.h"

namespace {
// What a VALUE of the type looks like, for the message.
const char* expectedText(ObjectType type) {
  switch (type) {
    case ObjectType::DOUBLE:
      return "a number";
    case ObjectType::INTEGER:
    case ObjectType::TYPE:
      return "an integer";
    case ObjectType::BOOL:
      return "TRUE or FALSE";
    default:
      return "a value";
  }
}

// The handler id before the first '.', or -1.
int handlerIndex(const std::string& text) {
  // Only plain digits pass, so "-1", "+2" and " 3" give -1. Overflow of strtol, or a value above
  // INT_MAX, also gives -1.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return -1;
  errno = 0;
  const long index = std::strtol(text.c_str(), nullptr, 10);
  return errno == ERANGE || index > INT_MAX ? -1 : static_cast<int>(index);
}
}  // namespace

std::string applyContextOverride(AnalysisPlan& plan, const std::string& setting) {
  const std::string where = "--set " + setting + ": ";
  const size_t dot = setting.find('.');
  const size_t equals = setting.find('=');
  // The first '.' and the first '=' split the text. "3.a.b=x=y" gives key "a.b" and value "x=y",
  // while "3=a.b" is rejected because '=' comes before '.'.
  if (dot == std::string::npos || equals == std::string::npos || equals < dot)
    return where + "not of the form INDEX.KEY=VALUE";
  const std::string indexText = setting.substr(0, dot);
  const std::wstring key = toWide(setting.substr(dot + 1, equals - dot - 1));
  const std::string value = setting.substr(equals + 1);

  const auto found = plan.handlers().find(handlerIndex(indexText));
  if (found == plan.handlers().end()) return where + "the plan has no handler " + indexText;
  ZarnHandler& handler = *found->second;
  HandlerContext* context = handler.context();
  if (!context || !context->contains(key))
    return where + "handler " + indexText + " has no context key " + toNarrow(key);
  const ZarnObject* old = context->getParameter(key);
  // A key without a current value has UNKNOWN type, and the createSimpleValue check that follows
  // rejects it.
  const ObjectType type = old ? old->getType() : ObjectType::UNKNOWN;
  std::unique_ptr<ZarnObject> replacement(createSimpleValue(type, toWide(value)));
  if (!replacement) return where + "the value of " + toNarrow(key) + " is not a single value";
  if (!isWholeValueText(type, value))
    return where + "\"" + value + "\" is not " + expectedText(type) + " (" + toNarrow(typeName(type)) + ")";
  context->setParameter(key, std::move(replacement));
  // The context is reapplied so the handler takes up the new value before its slider ranges are
  // checked.
  handler.applyContext();
  for (const std::wstring& line : sliderRangeWarnings(handler, found->first)) plan.warn(line);
  return "";
}
