#pragma once
#include <memory>

#include "framework/ContextKey.h"
#include "framework/ZarnHandler.h"
#include "model/SimpleValues.h"

class ParameterPath;

// Saves whatever data object reaches its input with ObjectFileWriter, to
// PATH (as typed; "#..." is under the program root). The input pin's type,
// kept in TYPE by its number, sets its name, label and the path field's filter;
// the field is disabled while the type is UNKNOWN, which a TYPE outside 0..22
// also gives.
class ZarnStructureSaver : public ZarnHandler {
 public:
  static const ContextKey<SimpleObjectType> kType;
  static const HandlerDescription& describe();

  ZarnStructureSaver(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y);

  void applyContext() override;
  // Takes the path field's text.
  void parametersChanged() override;
  void pinTypeChanged(HandlerPin& pin, ObjectType oldType) override;
  // Disconnecting the input resets its type to UNKNOWN.
  void pinDisconnected(HandlerPin& pin) override;
  // Also requires a file name; logs "No file name to save to" when there is none.
  bool requiredPinsConnected() const override;
  std::wstring staticCheckFailure() const override;
  // Saves once the input is current; a writer error fails the handler.
  void execute() override;

  ParameterPath& pathField() const { return *path_; }

 private:
  ParameterPath* path_;
};
