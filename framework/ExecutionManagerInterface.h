#pragma once
#include <string>

class ProgressReporter;
class Stream;
class ZarnHandler;

// What handlers, streams and parameter widgets ask of the execution manager
// that owns them.
class ExecutionManagerInterface {
 public:
  virtual ~ExecutionManagerInterface() = default;

  // A handler ends its work for this run; an empty message means success.
  virtual void handlerFinished(ZarnHandler& handler, const std::wstring& message) = 0;
  // Appends text (carrying its own line feed) to the output.
  virtual void log(const std::wstring& message) = 0;
  // The data or the pin type at either end of the stream changed.
  virtual void streamChanged(Stream& stream) = 0;
  // A parameter changed; the plan should be repainted soon.
  virtual void requestRepaint() = 0;
  // The folder the plan's relative paths are read from; empty: the current folder.
  virtual std::wstring planFolder() const { return std::wstring(); }
  // Who listens to the progress of long work; null when nobody does.
  virtual ProgressReporter* progressReporter() const { return nullptr; }
};
