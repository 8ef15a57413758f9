/*
 * Throttles and prints handler progress. A new handler restarts the elapsed-time clock and shows
 * its first report at once; later reports wait 100 ms on the rewriting line, or 1 s in plain mode.
 */
#include "cli/ConsoleProgress.h"

#include "framework/ProgressText.h"
#include "framework/ZarnHandler.h"
#include "model/TextConversion.h"

void ConsoleProgress::report(const ZarnHandler& handler, const std::wstring& text,
                             std::optional<double> fraction) {
  if (mode_ == Mode::Off) return;
  const Clock::time_point now = Clock::now();
  if (&handler != handler_) {
    handler_ = &handler;
    handlerStart_ = now;
    lastShown_.reset();
  }
  const auto interval =
      mode_ == Mode::Line ? std::chrono::milliseconds(100) : std::chrono::milliseconds(1000);
  // In plain mode, reports at 0, 0.4 and 1.2 s show the first and third. The second is dropped,
  // not delayed.
  if (lastShown_ && now - *lastShown_ < interval) return;
  lastShown_ = now;
  const std::string line = toNarrow(progressLine(handler.description, text, fraction,
                                                 std::chrono::duration<double>(now - handlerStart_).count()));
  if (mode_ == Mode::Line) {
    // Carriage return plus the ANSI erase-to-end-of-line sequence, so a shorter line leaves no
    // tail of the last one.
    std::fprintf(out_, "\r\033[K%s", line.c_str());
    lineShown_ = true;
  } else {
    std::fprintf(out_, "%s\n", line.c_str());
  }
  std::fflush(out_);
}

void ConsoleProgress::clearLine() {
  if (!lineShown_) return;
  std::fputs("\r\033[K", out_);
  std::fflush(out_);
  lineShown_ = false;
}
