#pragma once
#include <memory>

class HandlerContext;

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
};

// Which definition panel the definition window shows for a handler type.
enum class DefinitionPanel {
  BLANK,
  DOUBLE_SLIDER,
  HIERARCHY_EDITOR,
  REMOVE_FROM_NETWORK,
  SORT_LINES,
  SPRING_EMBEDDER,
  STRUCTURE_LOADER,
  STRUCTURE_SAVER,
};

DefinitionPanel definitionPanelFor(int handlerType);
// Whether the panel is told if the type-defining settings may change (and is
// disabled when they may not).
bool takesEditableFlag(DefinitionPanel panel);
// A new model of the panel, holding its defaults.
std::unique_ptr<DefinitionModel> createDefinitionModel(DefinitionPanel panel);
