#pragma once
#include <memory>

#include "framework/ZarnHandler.h"

class ParameterPath;

// Reads one structure file (PATH, a path as typed: "#..." is under the program
// root) and publishes its data object. TYPE (SimpleObjectType, 1..14) sets
// the output pin and the path field's filter; the published object is
// whatever the file holds. The file is read again only after the path
// changed.
class ZarnStructureLoader : public ZarnHandler {
 public:
  static const HandlerDescription& describe();

  ZarnStructureLoader(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                      int y);

  // Throws ZarnException "Unknown type!" when TYPE is not in 1..14.
  void applyContext() override;
  // Takes the path field's text; the next run reads the file again.
  void parametersChanged() override;
  // The type may change only while nothing is connected to the output.
  bool isDefinitionEditable() const override;
  // Also requires the file to exist; logs "File not found: ..." when not.
  bool requiredPinsConnected() const override;
  void execute() override;

  ParameterPath& pathField() const { return *path_; }

 private:
  std::wstring typedPath() const;

  ParameterPath* path_;
};
