#pragma once
#include <memory>

#include "framework/ContextKey.h"
#include "framework/ZarnHandler.h"
#include "model/SimpleValues.h"

class ParameterPath;

// Saves whatever data object reaches its input with ObjectFileWriter, to
// PATH (as typed; "#..." is under the program root). The input pin's type,
// kept in TYPE, sets its name, label and the path field's filter; the field is
// disabled while the type is 0.
class ZarnStructureSaver : public ZarnHandler {
 public:
  static const ContextKey<SimpleObjectType> kType;
  static const HandlerDescription& describe();

  ZarnStructureSaver(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y);

  void applyContext() override;
  // Takes the path field's text.
  void parametersChanged() override;
  void pinTypeChanged(HandlerPin& pin, int oldType) override;
  // Disconnecting the input resets its type to 0.
  void pinDisconnected(HandlerPin& pin) override;
  // Saves once the input is current; a writer error fails the handler.
  void execute() override;

  ParameterPath& pathField() const { return *path_; }

 private:
  ParameterPath* path_;
};
