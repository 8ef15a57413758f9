#pragma once
#include <string>

// The run log of --quiet: only what reports a failure. The messages of a
// static check are held until it fails ("Static check failed!") or passes
// (dropped); after it, "Execution error ..." and "Analysis terminated by ..."
// lines pass, the rest is dropped.
class QuietLog {
 public:
  // What of message, logged next, is to be printed (often nothing).
  std::wstring pass(const std::wstring& message);

 private:
  bool checking_ = false;
  std::wstring held_;
};
