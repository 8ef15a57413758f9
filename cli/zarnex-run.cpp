// zarnex-run [options] PLAN.xap
//
// Runs an analysis plan without a window: reads the plan, applies the --set
// overrides, posts Run and feeds step events until the execution machine is
// Idle again. The log goes to standard output, warnings about the plan file
// to standard error, and so does the progress of long work, as a line that
// rewrites itself when standard error is a terminal. SIGINT and SIGTERM stop
// the run between two steps as the Stop command does; a second one ends the
// program at once. Exit status: 0 when the run completed (or a listing was
// printed); 1 when it ended by error or a failed static check, or was stopped
// (by a signal or after N steps); 2 when the plan cannot be read or the
// arguments are wrong.
#include <libxml/xmlerror.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "cli/ConsolePlan.h"
#include "cli/ConsoleProgress.h"
#include "cli/ContextOverride.h"
#include "cli/HandlerListing.h"
#include "cli/RunOptions.h"
#include "handlers/HandlerRegistry.h"
#include "io/ProgramRoot.h"
#include "model/TextConversion.h"
#include "plan/StateEvent.h"

namespace {

const char* kUsage =
    "usage: zarnex-run [options] [--] PLAN.xap\n"
    "  --root DIR            program root for \"#\" paths and resources\n"
    "                        (default: $ZARNEX_ROOT/net.Zarnex, else the executable's folder)\n"
    "  --max-steps N         stop a run still going after N steps (default 1000000)\n"
    "  --set INDEX.KEY=VALUE set context value KEY of handler INDEX before the run (repeatable)\n"
    "  --progress            progress lines on standard error once a second, even when it is\n"
    "                        not a terminal (on a terminal: one line that rewrites itself)\n"
    "  --quiet               no progress; the log shows only failures\n"
    "  --list                list every handler type with its pins and context keys\n"
    "  --describe TYPE       the same for one handler type\n"
    "  --version             print the version\n"
    "  --help                print this help\n"
    "Options also take the form --name=VALUE.\n";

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

ConsoleProgress::Mode progressMode(const RunOptions& options) {
  if (options.quiet) return ConsoleProgress::Mode::Off;
  if (isatty(STDERR_FILENO)) return ConsoleProgress::Mode::Line;
  return options.progress ? ConsoleProgress::Mode::Plain : ConsoleProgress::Mode::Off;
}

// libxml2 reports I/O problems itself; the readers' exceptions say enough.
void quiet(void*, const char*, ...) {}

int usageError(const std::string& message) {
  std::fprintf(stderr, "zarnex-run: %s\n", message.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

// Prints the listing the options ask for; the exit status.
int printListing(const RunOptions& options) {
  if (options.version) std::printf("zarnex-run %s\n", ZARNEX_VERSION);
  if (options.list) listHandlerTypes(handlerRegistry(), stdout);
  if (!options.describe.empty()) {
    const char* text = options.describe.c_str();
    char* end = nullptr;
    const long type = std::strtol(text, &end, 10);
    if (*end != '\0' || type < 0 || type > 1000 ||
        !describeHandlerType(handlerRegistry(), int(type), stdout)) {
      std::fprintf(stderr, "zarnex-run: no handler type %s (see --list)\n", text);
      return 2;
    }
  }
  return 0;
}

// Reads the plan and applies the overrides; false after a message.
bool preparePlan(ConsolePlan& plan, const RunOptions& options) {
  std::error_code error;
  if (!std::filesystem::exists(options.plan, error)) {
    std::fprintf(stderr, "zarnex-run: the plan file %s does not exist\n", options.plan.c_str());
    return false;
  }
  try {
    plan.readPlan(toWide(options.plan));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zarnex-run: cannot read the plan %s: %s\n", options.plan.c_str(), e.what());
    return false;
  }
  for (const std::string& setting : options.settings) {
    std::string message;
    try {
      message = applyContextOverride(plan, setting);
    } catch (const std::exception& e) {
      message = "--set " + setting + ": " + e.what();
    }
    if (!message.empty()) {
      std::fprintf(stderr, "zarnex-run: %s\n", message.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  xmlSetGenericErrorFunc(nullptr, quiet);
  RunOptions options;
  const std::string error = parseRunOptions(argc, argv, options);
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!error.empty()) return usageError(error);
  if (options.plan.empty()) return printListing(options);
  if (options.version || options.list || !options.describe.empty())
    return usageError("--version, --list and --describe run no plan");
  ProgramRoot::set(options.haveRoot ? toWide(options.root) : ProgramRoot::fromEnvironment());

  catchStopSignals();
  ConsoleProgress progress(progressMode(options), stderr);
  ConsolePlan plan(handlerRegistry(), options.quiet, &progress);
  plan.watchStopRequest(&stopRequested);
  if (!preparePlan(plan, options)) return 2;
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
