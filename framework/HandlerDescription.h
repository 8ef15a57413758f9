#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ContextKey.h"
#include "framework/HandlerKind.h"
#include "framework/definitions/DefinitionPanel.h"

class ExecutionManagerInterface;
class HandlerContext;
class ZarnHandler;

// One pin a handler type declares.
struct PinDescription {
  const wchar_t* name;
  const wchar_t* label;
  int type;  // UNKNOWN on an input accepts any type
  // Whether the static check wants a stream; unset: inputs yes, outputs no.
  std::optional<bool> required = std::nullopt;
};

// What the program knows of a handler type without creating one: the factory,
// the catalogue, the definition dialog, the plan reader and the handler itself
// read it. Each handler class defines its own (see HandlerFactory).
struct HandlerDescription {
  // Creates the class with the given owner (may be null), context (owned by
  // the handler; may be null) and position.
  using Creator = std::unique_ptr<ZarnHandler> (*)(ExecutionManagerInterface* owner,
                                                   std::unique_ptr<HandlerContext> context, int x, int y);

  int type;  // ZarnHandlerType, as plan files store it
  Creator create;
  HandlerKind kind;
  const wchar_t* catalogueName;         // the type's own catalogue leaf
  const wchar_t* catalogueDescription;  // its help text; may be empty
  const wchar_t* boxDescription;        // a new handler's description; may be empty
  DefinitionPanel panel;
  std::vector<const ContextKeyBase*> keys;  // the handler's own keys, besides its panel's
  std::vector<PinDescription> inputs;
  std::vector<PinDescription> outputs;

  // Whether the handler or its definition panel uses the key.
  bool knowsKey(const std::wstring& key) const;
};

// The creator of handler class H, whose constructor is
//   H(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y).
template <typename H>
std::unique_ptr<ZarnHandler> createHandlerOf(ExecutionManagerInterface* owner,
                                             std::unique_ptr<HandlerContext> context, int x, int y) {
  return std::make_unique<H>(owner, std::move(context), x, y);
}
