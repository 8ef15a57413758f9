#pragma once
#include <optional>
#include <string>

class ZarnHandler;

// Listens to the progress of long work in a run: the status bar of the window,
// the progress line of the batch runner. A handler reports between two slices
// of its work, so a report is rare next to the work it describes.
class ProgressReporter {
 public:
  virtual ~ProgressReporter() = default;

  // handler is under way: text says what it is doing ("Link clustering: 412,000
  // of 993,229 merges"), fraction in [0, 1] how much of it is done, when known.
  virtual void report(const ZarnHandler& handler, const std::wstring& text,
                      std::optional<double> fraction) = 0;
};
