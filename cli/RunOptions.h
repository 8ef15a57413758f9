#pragma once
#include <string>
#include <vector>

// The command line of zarnex-run.
struct RunOptions {
  std::string root;
  bool haveRoot = false;
  long maxSteps = 1000000;
  bool progress = false;              // progress lines on standard error even when it is no terminal
  bool quiet = false;                 // no progress; of the log only the failures
  std::vector<std::string> settings;  // --set texts, INDEX.KEY=VALUE, in order
  std::string plan;
  bool help = false;
  bool version = false;
  bool list = false;
  std::string describe;  // --describe TYPE
};

// Fills options from the arguments. Returns an empty text on success, else
// the message that says what is wrong. --help anywhere wins over every error.
std::string parseRunOptions(int argc, const char* const* argv, RunOptions& options);
