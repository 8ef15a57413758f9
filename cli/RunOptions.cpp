/*
 * Parses the arguments in two passes. The first looks only for --help or -h before any "--", so
 * help wins even over an argument the second pass would reject. The second fills RunOptions and
 * stops at the first error. Value options go through takeValue, which accepts both spellings.
 * After the loop, the clash of --progress with --quiet and the need for a plan file are checked.
 */
#include "cli/RunOptions.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {
// An option that takes a value, given as "--name VALUE" or "--name=VALUE".
bool takeValue(const std::string& arg, const char* name, int& i, int argc, const char* const* argv,
               std::string& value, std::string& error) {
  const std::string option = name;
  // Compares the first name-plus-one characters with "--name=", so "--root=" gives an empty value,
  // while "--rooted" falls through to the exact match and fails it.
  if (arg.compare(0, option.size() + 1, option + "=") == 0) {
    value = arg.substr(option.size() + 1);
    return true;
  }
  if (arg != option) return false;
  if (i + 1 >= argc)
    error = option + " needs a value";
  else
    value = argv[++i];
  // True even when the value is missing, so the caller takes the argument as this option and the
  // loop ends on the error.
  return true;
}

std::string parseSteps(const std::string& text, long& steps) {
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  steps = std::strtol(begin, &end, 10);
  // Rejects an empty text, trailing characters as in "10x", negatives and overflow; strtol skips
  // leading spaces and takes a sign, so " +5" gives 5.
  if (*begin == '\0' || *end != '\0' || steps < 0 || errno == ERANGE)
    return "--max-steps needs a number of steps from 0 to " + std::to_string(LONG_MAX) + ", not \"" + text +
           "\"";
  return "";
}
}  // namespace

std::string parseRunOptions(int argc, const char* const* argv, RunOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      return "";
    }
  }
  std::string error;
  bool optionsEnd = false;
  for (int i = 1; i < argc && error.empty(); ++i) {
    const std::string arg = argv[i];
    std::string value;
    // A bare "-" and every argument after "--" count as the plan file, even when they start with
    // '-'.
    if (optionsEnd || arg.empty() || arg[0] != '-' || arg == "-") {
      if (!options.plan.empty()) return "one plan file at a time";
      options.plan = arg;
    } else if (arg == "--") {
      optionsEnd = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--progress") {
      options.progress = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else if (arg == "--list") {
      options.list = true;
    } else if (takeValue(arg, "--describe", i, argc, argv, value, error)) {
      options.describe = value;
    } else if (takeValue(arg, "--root", i, argc, argv, value, error)) {
      options.root = value;
      options.haveRoot = true;
    } else if (takeValue(arg, "--max-steps", i, argc, argv, value, error)) {
      if (error.empty()) error = parseSteps(value, options.maxSteps);
    } else if (takeValue(arg, "--set", i, argc, argv, value, error)) {
      options.settings.push_back(value);
    } else {
      error = "unknown option " + arg;
    }
  }
  if (!error.empty()) return error;
  if (options.progress && options.quiet) return "--progress and --quiet exclude each other";
  const bool runsPlan = !options.version && !options.list && options.describe.empty();
  if (runsPlan && options.plan.empty()) return "no plan file given";
  return "";
}
