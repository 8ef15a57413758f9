#pragma once
#include <memory>

#include "framework/ZarnHandler.h"

class ParameterPath;
class StructureFileReader;

// Reads one structure file (PATH, a path as typed: "#..." is under the program
// root) and publishes its data object. TYPE (SimpleObjectType, 1..14) sets
// the output pin and the path field's filter; the published object is
// whatever the file holds. DIRECTED (SimpleBool) makes arcs of the lines of
// CSV and TSV edge lists that do not say their direction; what a GraphML,
// GML or edge list file holds and the reader did not take is logged in one
// line. The file is read again only after the path changed. A large file is
// read across execution steps, each within the step budget, reporting the
// bytes read of the file's size; the object is published when the whole file
// is read, and a stopped load publishes nothing.
class ZarnStructureLoader : public ZarnHandler {
 public:
  static const HandlerDescription& describe();

  ZarnStructureLoader(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                      int y);
  ~ZarnStructureLoader() override;

  // Throws ZarnException "Unknown type!" when TYPE is not in 1..14.
  void applyContext() override;
  // Takes the path field's text; the next run reads the file again.
  void parametersChanged() override;
  // The type may change only while nothing is connected to the output.
  bool isDefinitionEditable() const override;
  // Also requires the file to exist; logs "File not found: ..." when not.
  bool requiredPinsConnected() const override;
  std::wstring staticCheckFailure() const override;
  void execute() override;
  // Drops the reading under way.
  void abandonWork() override;

  ParameterPath& pathField() const { return *path_; }

 private:
  std::wstring typedPath() const;
  bool fileExists() const;
  // A reader of loadingPath_; throws ZarnException when it cannot be opened.
  std::unique_ptr<StructureFileReader> openReader() const;
  // "Loading structure: <bytes read> of <file size> bytes", with the fraction
  // when the size is known.
  void reportReading() const;
  // Publishes the object of the ended reader and reports done; throws
  // ZarnException when the file held none.
  void publishLoaded();

  ParameterPath* path_;
  std::unique_ptr<StructureFileReader> reader_;
  std::wstring loadingPath_;  // the path as typed when the reading started
};
