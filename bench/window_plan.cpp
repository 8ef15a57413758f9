// The window's cost on plans, under a display (run it through window_plan.sh):
//
//  1. a run of trivial handlers for a number of execution steps, fed as
//     zarnex-run feeds it (a loop of step events) and in the workbench (from
//     idle time in slices, with the window repainting its running plan);
//  2. repainting a plan of 500 handlers joined by 1,000 streams.
//
// usage: bench_window_plan [steps] [handlers] [paints]
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/timer.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <memory>

#include "BenchDescription.h"
#include "app/AnalysisPlanner.h"
#include "app/AnalysisPlannerPanel.h"
#include "app/PlanPainter.h"
#include "app/mainForm.h"
#include "framework/PinOperations.h"
#include "framework/Stream.h"
#include "handlers/HandlerRegistry.h"
#include "io/ColourScheme.h"
#include "io/ProgramRoot.h"
#include "model/TextConversion.h"
#include "plan/StateEvent.h"

namespace {

using Clock = std::chrono::steady_clock;

// Counts from its construction: both members capture the wall clock and the process's processor
// clock there, so build it right after setup and just before the work to be timed.
double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Wall and processor seconds of some work.
struct Timing {
  double wall = 0;
  double cpu = 0;
};

class Stopwatch {
 public:
  // Each read measures from construction again, so it can be called more than once. The processor
  // figure is the std::clock difference divided by CLOCKS_PER_SEC.
  Timing read() const {
    return {secondsSince(wall_), static_cast<double>(std::clock() - cpu_) / CLOCKS_PER_SEC};
  }

 private:
  Clock::time_point wall_ = Clock::now();
  std::clock_t cpu_ = std::clock();
};

// Reports done at its steps-th execution.
class Countdown : public ZarnHandler {
 public:
  Countdown(ExecutionManagerInterface* owner, long steps)
      : ZarnHandler(benchDescription<1100>(), owner, nullptr, 0, 0), steps_(steps) {
    description = L"Countdown";
  }
  void applyContext() override {}
  // Resets the count after the base preparation, so each run counts down from steps_ again.
  // Without the reset, a second run would start at zero and --left_ would pass zero without
  // hitting it.
  void prepareRun() override {
    ZarnHandler::prepareRun();
    left_ = steps_;
  }
  // With steps_ 3, the first two executions leave 2 and 1, and the third reaches 0 and reports
  // done. Done is reported only if steps_ is at least 1.
  void execute() override {
    if (--left_ == 0) reportDone();
  }

 private:
  long steps_;
  long left_ = 0;
};

// Two typed inputs and outputs, for a plan to paint.
class Box : public ZarnHandler {
 public:
  // Boxes sit in rows of 25, 160 apart across and 70 apart down, starting at 40,40. Index 27 lands
  // at x 40 + 160·2 = 360 and y 40 + 70·1 = 110.
  Box(ExecutionManagerInterface* owner, int index)
      : ZarnHandler(benchDescription<1101>(), owner, nullptr, 40 + 160 * (index % 25), 40 + 70 * (index / 25)) {
    description = L"Box " + std::to_wstring(index);
    inputs.append(2);
    outputs.append(2);
    for (int i = 0; i < 2; ++i) {
      // Every pin gets the same integer type, so a stream can join any output to any input.
      setPinType(ObjectType::INTEGER, inputs[i]);
      setPinType(ObjectType::INTEGER, outputs[i]);
      inputs[i].label = i ? L"second" : L"first";
      outputs[i].label = i ? L"out2" : L"out1";
    }
  }
  void applyContext() override {}
  void execute() override { reportDone(); }
};

void addCountdowns(AnalysisPlan& plan, int handlers, long steps) {
  for (int k = 0; k < handlers; ++k) plan.registerHandler(new Countdown(&plan, steps));
}

// Builds a fresh plan on each call. The stopwatch starts after the handlers are added, so only the
// run and its tick loop are timed.
Timing headlessRun(int handlers, long steps) {
  AnalysisPlan plan(handlerRegistry());
  addCountdowns(plan, handlers, steps);
  const Stopwatch watch;
  plan.postEvent(EVENT_RUN);
  while (!plan.isIdle()) plan.postEvent(EVENT_TICK);
  return watch.read();
}

// Adds the handlers to the frame's current panel and starts the run as a menu event. The main loop
// then runs until a 20 ms timer finds the panel idle, so the wall time can exceed the true finish
// by up to about one timer interval.
Timing windowRun(mainForm& frame, int handlers, long steps) {
  frame.planner().command(1031);
  AnalysisPlannerPanel* panel = frame.planner().current();
  addCountdowns(*panel, handlers, steps);
  wxTimer watch;
  watch.Bind(wxEVT_TIMER, [panel](wxTimerEvent&) {
    if (panel->isIdle()) wxTheApp->ExitMainLoop();
  });
  watch.Start(20);
  const Stopwatch stopwatch;
  wxCommandEvent run(wxEVT_MENU, 1040);
  frame.ProcessWindowEvent(run);
  wxTheApp->MainLoop();
  const Timing timing = stopwatch.read();
  watch.Stop();
  // Marks the panel unmodified before closing it.
  panel->setModified(false);
  frame.planner().closeCurrent();
  return timing;
}

// Builds a ring of Box handlers, draws it once to time the first paint separately, then returns
// the mean of paints further paints. Each paint goes into a memory bitmap of the panel's client
// size, with every handler drawn as WAITING.
double meanPaintMs(mainForm& frame, int handlers, int paints) {
  frame.planner().command(1031);
  AnalysisPlannerPanel* panel = frame.planner().current();
  std::vector<Box*> boxes;
  for (int k = 0; k < handlers; ++k) {
    boxes.push_back(new Box(panel, k));
    panel->registerHandler(boxes.back());
  }
  for (int k = 0; k < handlers; ++k)  // a ring: every input fed
    for (int pin = 0; pin < 2; ++pin)
      panel->connect(std::make_unique<Stream>(panel), boxes[k], boxes[(k + 1) % handlers], pin, pin);
  // What the panel's paint handler does, into a buffer of the panel's size.
  const wxSize size = panel->GetClientSize();
  std::printf("paint: %d handlers, %zu streams, %dx%d pixels\n", handlers, panel->streams().size(),
              size.GetWidth(), size.GetHeight());
  wxBitmap buffer(size);
  wxMemoryDC dc(buffer);
  dc.SetFont(panel->GetFont());
  PlanPainter painter;
  auto paint = [&] {
    painter.paint(dc, wxRect(size), *panel, wxPoint(panel->offsetX, panel->offsetY), panel->editor().marks(),
              [](const ZarnHandler&) { return HandlerRunState::WAITING; });
  };
  const Clock::time_point first = Clock::now();
  paint();  // lays out every box and draws every face once
  std::printf("  first paint: %.2f ms\n", secondsSince(first) * 1000.0);
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < paints; ++i) paint();
  const double ms = secondsSince(start) * 1000.0 / paints;
  panel->setModified(false);
  frame.planner().closeCurrent();
  return ms;
}

class BenchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

}  // namespace

// The defaults are 10,000,000 steps, 5 handlers and 50 paints. Each of five rounds times the step
// loop and the window on identical work and prints their ratios.
int main(int argc, char** argv) {
  const long steps = argc > 1 ? std::atol(argv[1]) : 10000000;
  const int handlers = argc > 2 ? std::atoi(argv[2]) : 5;
  const int paints = argc > 3 ? std::atoi(argv[3]) : 50;
  wxApp::SetInstance(new BenchApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return 2;
  std::setlocale(LC_NUMERIC, "C");
  ProgramRoot::set(toWide(ZARNEX_BUILD_DIR));
  // The colour table and image handlers are set up before the main form is constructed.
  loadColourScheme(L"Default", colourTable());
  wxInitAllImageHandlers();
  auto* frame = new mainForm(handlerRegistry());
  frame->SetSize(wxGetClientDisplayRect());
  frame->Show();
  // Lets pending idle work finish before any timing starts.
  wxTheApp->ProcessIdle();

  std::printf("steps: %ld execution steps of %d trivial handlers\n", steps, handlers);
  for (int round = 1; round <= 5; ++round) {
    const Timing batch = headlessRun(handlers, steps);
    const Timing window = windowRun(*frame, handlers, steps);
    std::printf("  round %d: step loop %.3f s (cpu %.3f s), window %.3f s (cpu %.3f s), window/loop %.3f (cpu %.3f)\n",
                round, batch.wall, batch.cpu, window.wall, window.cpu, window.wall / batch.wall,
                window.cpu / batch.cpu);
  }
  // The repaint test always uses 500 handlers, whatever the handlers argument is.
  std::printf("  mean repaint: %.2f ms over %d repaints\n", meanPaintMs(*frame, 500, paints), paints);
  frame->Destroy();
  wxTheApp->ProcessIdle();
  wxEntryCleanup();
  return 0;
}
