#pragma once
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "framework/ProgressReporter.h"

// Progress of a batch run on a console stream: a line that rewrites itself on
// a terminal (at most ten times a second), plain lines (at most one a second,
// the first at once) elsewhere, or nothing.
class ConsoleProgress : public ProgressReporter {
 public:
  enum class Mode { Off, Line, Plain };

  ConsoleProgress(Mode mode, std::FILE* out) : mode_(mode), out_(out) {}

  void report(const ZarnHandler& handler, const std::wstring& text, std::optional<double> fraction) override;
  // Erases the self-rewriting line, so that other output starts on a clean line.
  void clearLine();

 private:
  using Clock = std::chrono::steady_clock;

  Mode mode_;
  std::FILE* out_;
  const ZarnHandler* handler_ = nullptr;  // the handler of the last report
  Clock::time_point handlerStart_;
  std::optional<Clock::time_point> lastShown_;
  bool lineShown_ = false;
};
