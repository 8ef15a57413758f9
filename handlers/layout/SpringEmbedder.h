#pragma once
#include <memory>

#include "framework/ContextKey.h"
#include "framework/ZarnHandler.h"
#include "handlers/layout/engine/LayoutForces.h"
#include "handlers/layout/engine/LayoutSettings.h"
#include "model/SimpleValues.h"

class Network;
class ParameterSlider;
class ParameterSpringEmbedPreview;
class LayoutRun;
class RepulsionSolver;

// Lays out the network on its input pin, writing the coordinates into it, one
// iteration per execution step, watched in a preview and reported as progress
// ("Spring embedder: stage 3 of 7, iteration 120 of 500"). Five sliders set the force
// parameters (TEMPERATURE, ATTRACTION, REPULSION, STEP_FACTOR, MM_DISP), read
// afresh at every iteration; the definition panel sets USE_GPU, SPACIAL,
// MAX_ITERATIONS, KD_ITERATIONS, DISP_ITERATIONS, LIMIT_SIZE and MODEL, read when a
// layout starts. MODEL 1 runs the electrical layout; 0 or no key, the plain spring
// embedder. Host walks use every core; an OpenCL device that is a CPU gives way to
// them. Which device path computes is written to standard error. When the layout
// ends, also when the run is stopped, a copy of the laid-out network is published
// on the output pin.
//
// A run prepares the layout at once when the input is current, else at the first
// step in which it is; it reports done without a layout when the input cannot
// become current in the run (its source finished without making it so).
class SpringEmbedder : public ZarnHandler {
 public:
  // The force parameters, in the order of the sliders.
  static const ContextKey<SimpleDouble> kTemperature;
  static const ContextKey<SimpleDouble> kAttraction;
  static const ContextKey<SimpleDouble> kRepulsion;
  static const ContextKey<SimpleDouble> kStepFactor;
  static const ContextKey<SimpleDouble> kMinMaxDisplacement;
  static const HandlerDescription& describe();

  SpringEmbedder(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y);
  ~SpringEmbedder() override;

  // Copies the context into the sliders.
  void applyContext() override;
  // Copies all five slider values into the context.
  void parametersChanged() override;
  void pinDisconnected(HandlerPin& pin) override;
  void inputChanged(HandlerPin& pin) override;
  void prepareRun() override;
  // One iteration; reports done when the input network is laid out.
  void execute() override;
  // Re-reads the coordinates of the running stage, which the user may have moved.
  void resumeRun() override;
  // Ends the layout early with the positions reached and publishes the result.
  void terminateRun() override;

  ParameterSpringEmbedPreview& preview() const { return *preview_; }
  // The sliders in the order TEMPERATURE, ATTRACTION, REPULSION, STEP_FACTOR, MM_DISP.
  ParameterSlider& slider(int index) const { return *sliders_[index]; }

  static constexpr int kSliderCount = 5;

 private:
  // The input network when its source is current, else null.
  Network* currentInput() const;
  // Whether the input can still become current in this run.
  bool inputMayArrive() const;
  void startLayout(Network& network);
  std::unique_ptr<LayoutRun> createLayout(Network& network, const LayoutSettings& settings) const;
  std::unique_ptr<RepulsionSolver> createSolver(bool useDevice) const;
  LayoutForces forces() const;
  // The stage and iteration reached, with the share of the schedule done.
  void reportLayoutProgress() const;
  // Shows the finest positions reached and publishes a copy of the network.
  void finishLayout();
  // Stops showing the input unless a layout of that same network goes on.
  void forgetReplacedInput();
  // Abandons the layout without touching its network and clears the preview.
  void dropLayout();

  ParameterSpringEmbedPreview* preview_;
  ParameterSlider* sliders_[kSliderCount];
  std::unique_ptr<LayoutRun> layout_;
  Network* layoutInput_ = nullptr;
  int maxIterations_ = 1;  // iteration cap of every stage of the running layout
};
