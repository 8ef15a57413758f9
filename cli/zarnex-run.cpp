// zarnex-run [--root DIR] [--max-steps N] PLAN.xap
//
// Runs an analysis plan without a window: reads the plan, posts Run and feeds
// step events until the execution machine is Idle again. The log goes to
// standard output. Exit status: 0 when the run completed; 1 when it ended by
// error or a failed static check, or was stopped after N steps; 2 when the
// plan cannot be read or the arguments are wrong.
#include <libxml/xmlerror.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "cli/ConsolePlan.h"
#include "handlers/HandlerRegistry.h"
#include "io/ProgramRoot.h"
#include "model/TextConversion.h"
#include "plan/StateEvent.h"

namespace {

const char* kUsage =
    "usage: zarnex-run [--root DIR] [--max-steps N] PLAN.xap\n"
    "  --root DIR       program root for \"#\" paths and resources\n"
    "                   (default: $ZARNEX_ROOT/net.Zarnex, else the executable's folder)\n"
    "  --max-steps N    stop a run still going after N steps (default 1000000)\n";

struct Options {
  std::string root;
  long maxSteps = 1000000;
  std::string plan;
};

// Fills options from the arguments; false (after a message) when they are wrong.
bool parse(int argc, char** argv, Options& options) {
  bool haveRoot = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--root" || arg == "--max-steps") && i + 1 >= argc) {
      std::fprintf(stderr, "zarnex-run: %s needs a value\n", arg.c_str());
      return false;
    }
    if (arg == "--root") {
      options.root = argv[++i];
      haveRoot = true;
    } else if (arg == "--max-steps") {
      const char* text = argv[++i];
      char* end = nullptr;
      options.maxSteps = std::strtol(text, &end, 10);
      if (*text == '\0' || *end != '\0' || options.maxSteps < 0) {
        std::fprintf(stderr, "zarnex-run: --max-steps needs a number of steps, not \"%s\"\n", text);
        return false;
      }
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "zarnex-run: unknown option %s\n", arg.c_str());
      return false;
    } else if (!options.plan.empty()) {
      std::fprintf(stderr, "zarnex-run: one plan file at a time\n");
      return false;
    } else {
      options.plan = arg;
    }
  }
  if (options.plan.empty()) {
    std::fprintf(stderr, "zarnex-run: no plan file given\n");
    return false;
  }
  ProgramRoot::set(haveRoot ? toWide(options.root) : ProgramRoot::fromEnvironment());
  return true;
}

// libxml2 reports I/O problems itself; the readers' exceptions say enough.
void quiet(void*, const char*, ...) {}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  xmlSetGenericErrorFunc(nullptr, quiet);
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  Options options;
  if (!parse(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }

  ConsolePlan plan(handlerRegistry());
  try {
    plan.readPlan(toWide(options.plan));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zarnex-run: cannot read the plan %s: %s\n", options.plan.c_str(), e.what());
    return 2;
  }

  try {
    plan.postEvent(EVENT_RUN);
    long steps = 0;
    while (!plan.isIdle() && steps < options.maxSteps) {
      plan.postEvent(EVENT_TICK);
      ++steps;
    }
    if (!plan.isIdle()) {
      plan.postEvent(EVENT_STOP);
      std::fprintf(stderr, "zarnex-run: the run was still going after %ld steps and was stopped\n", steps);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zarnex-run: %s\n", e.what());
    return 1;
  }
  return plan.completed() ? 0 : 1;
}
