#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/definitions/DefinitionPanel.h"

class ContextKeyBase;
class HandlerContext;
class HandlerFactory;

// The values behind a handler definition panel (defParameterBase and its
// subclasses), without a window: the panel binds its controls to a model,
// enables the accept button while accepts() holds and calls the three
// context operations. A key missing from a context read by loadContext leaves
// the control at its default.
class DefinitionModel {
 public:
  virtual ~DefinitionModel() = default;

  // Puts the defaults of a new handler into the context, then loads them.
  virtual void initContext(HandlerContext& context) = 0;
  // Writes the values into the context, creating missing parameters.
  virtual void storeContext(HandlerContext& context) const = 0;
  // Sets the values from the context.
  virtual void loadContext(const HandlerContext& context) = 0;
  // The accept-button rule.
  virtual bool accepts() const = 0;
  // Why the rule fails, where the panel says so; empty otherwise.
  virtual std::wstring problem() const { return {}; }
  // Every key the panel reads or writes.
  virtual std::vector<const ContextKeyBase*> keys() const = 0;
};

// The panel of the type's description; of the types without a class only the
// complex hierarchy viewer has a panel of its own.
DefinitionPanel definitionPanelFor(int handlerType, const HandlerFactory& factory);
// Whether the panel is told if the type-defining settings may change (and is
// disabled when they may not).
bool takesEditableFlag(DefinitionPanel panel);
// A new model of the panel, holding its defaults.
std::unique_ptr<DefinitionModel> createDefinitionModel(DefinitionPanel panel);
