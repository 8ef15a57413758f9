// zarnex-run [--root DIR] [--max-steps N] [--progress | --quiet] PLAN.xap
//
// Runs an analysis plan without a window: reads the plan, posts Run and feeds
// step events until the execution machine is Idle again. The log goes to
// standard output; the progress of long work to standard error, as a line
// that rewrites itself when that is a terminal. SIGINT and SIGTERM stop the
// run between two steps as the Stop command does; a second one ends the
// program at once. Exit status: 0 when the run completed; 1 when it ended by
// error or a failed static check, or was stopped (by a signal or after N
// steps); 2 when the plan cannot be read or the arguments are wrong.
#include <libxml/xmlerror.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "cli/ConsolePlan.h"
#include "cli/ConsoleProgress.h"
#include "handlers/HandlerRegistry.h"
#include "io/ProgramRoot.h"
#include "model/TextConversion.h"
#include "plan/StateEvent.h"

namespace {

const char* kUsage =
    "usage: zarnex-run [--root DIR] [--max-steps N] [--progress | --quiet] PLAN.xap\n"
    "  --root DIR       program root for \"#\" paths and resources\n"
    "                   (default: $ZARNEX_ROOT/net.Zarnex, else the executable's folder)\n"
    "  --max-steps N    stop a run still going after N steps (default 1000000)\n"
    "  --progress       progress lines on standard error once a second, even when it\n"
    "                   is not a terminal (on a terminal: one line that rewrites itself)\n"
    "  --quiet          no progress; the log shows only failures\n";

struct Options {
  std::string root;
  long maxSteps = 1000000;
  bool progress = false;
  bool quiet = false;
  std::string plan;
};

// Set by the first SIGINT or SIGTERM; the step loop stops the run when it sees it.
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void requestStop(int signalNumber) {
  if (stopRequested) {
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
    return;
  }
  stopRequested = 1;
}

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = requestStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

ConsoleProgress::Mode progressMode(const Options& options) {
  if (options.quiet) return ConsoleProgress::Mode::Off;
  if (isatty(STDERR_FILENO)) return ConsoleProgress::Mode::Line;
  return options.progress ? ConsoleProgress::Mode::Plain : ConsoleProgress::Mode::Off;
}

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
    } else if (arg == "--progress") {
      options.progress = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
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
  if (options.progress && options.quiet) {
    std::fprintf(stderr, "zarnex-run: --progress and --quiet exclude each other\n");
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

  catchStopSignals();
  ConsoleProgress progress(progressMode(options), stderr);
  ConsolePlan plan(handlerRegistry(), options.quiet, progress);
  try {
    plan.readPlan(toWide(options.plan));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zarnex-run: cannot read the plan %s: %s\n", options.plan.c_str(), e.what());
    return 2;
  }

  try {
    plan.postEvent(EVENT_RUN);
    long steps = 0;
    while (!plan.isIdle() && steps < options.maxSteps && !stopRequested) {
      plan.postEvent(EVENT_TICK);
      ++steps;
    }
    progress.clearLine();
    if (!plan.isIdle() && stopRequested) {
      plan.postEvent(EVENT_STOP);
      return 1;
    }
    if (!plan.isIdle()) {
      plan.postEvent(EVENT_STOP);
      std::fprintf(stderr, "zarnex-run: the run was still going after %ld steps and was stopped\n", steps);
      return 1;
    }
  } catch (const std::exception& e) {
    progress.clearLine();
    std::fprintf(stderr, "zarnex-run: %s\n", e.what());
    return 1;
  }
  return plan.completed() ? 0 : 1;
}
