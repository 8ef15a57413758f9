/*
 * Wires up the spring-embedder handler: sliders and context keys for the forces, a layout run
 * created from the definition settings, and a preview. Each execute call advances the run by one
 * step, with the forces read afresh. Input changes drop a layout whose network was replaced, and
 * finishing publishes a clone of the input network.
 */
#include "handlers/layout/SpringEmbedder.h"

#include <algorithm>
#include <cstdio>

#include "framework/ParameterContainer.h"
#include "framework/ParameterSlider.h"
#include "framework/ParameterSpringEmbedPreview.h"
#include "framework/ParameterWidgetFactory.h"
#include "framework/PinOperations.h"
#include "framework/ProgressText.h"
#include "framework/ZarnHandlerType.h"
#include "framework/definitions/SpringEmbedderDefinition.h"
#include "handlers/ContextAccess.h"
#include "handlers/layout/engine/ClEnvironment.h"
#include "handlers/layout/engine/ClRepulsion.h"
#include "handlers/layout/engine/CpuRepulsion.h"
#include "handlers/layout/engine/ElectricalLayout.h"
#include "handlers/layout/engine/SpringLayout.h"
#include "io/ProgramRoot.h"
#include "model/Network.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"

namespace {

using Definition = SpringEmbedderDefinition;

// A force slider; its key's fallback is the value a new handler stores.
struct SliderSpec {
  const ContextKey<SimpleDouble>& key;
  const wchar_t* caption;
  const wchar_t* group;  // of its container
  int decimals;
  int steps;
  double min;
  double max;
  // The slider's own default, passed to setup; it may differ from the key's fallback, as it does
  // for REPULSION.
  double sliderDefault;
};

// forces fills its fields by index into this array, so the order must stay TEMPERATURE,
// ATTRACTION, REPULSION, STEP_FACTOR, MM_DISP.
const SliderSpec kSliders[SpringEmbedder::kSliderCount] = {
    {SpringEmbedder::kTemperature, L"Init. temp.:", L"initial temperature", 3, 1000, 0.0, 50.0, 10.0},
    {SpringEmbedder::kAttraction, L"Attract fact.:", L"attraction", 3, 1000, 0.0, 100.0, 1.0},
    {SpringEmbedder::kRepulsion, L"Repulse fact.:", L"repulsion", 3, 1000, 0.0, 100.0, 100.0},
    {SpringEmbedder::kStepFactor, L"Step fact.:", L"step factor", 5, 1000, 0.0, 1.0, 0.05},
    {SpringEmbedder::kMinMaxDisplacement, L"Min. Max. disp.:", L"least largest move", 5, 10000, 0.0, 100.0, 10.0},
};
// The temperature slider also shows the running temperature as its status text.
constexpr int kTemperatureSlider = 0;

// "Spring embedder: stage 3 of 7, iteration 120 of 500"; stage is counted from 0.
std::wstring layoutProgressText(int stage, int stageCount, int iteration, int maxIterations) {
  return L"Spring embedder: stage " + groupedCount(stage + 1) + L" of " + groupedCount(stageCount) +
         L", iteration " + groupedCount(iteration) + L" of " + groupedCount(maxIterations);
}

// The share of the iteration schedule done, every stage counted at its cap; a
// stage that converges early moves the fraction forward to the next stage.
double layoutFraction(int stage, int stageCount, int iteration, int maxIterations) {
  // Stage 2 (the third of 7) at iteration 120 of 500 gives (2 + 0.24) / 7 = 0.32; maxIterations is
  // at least 1 because startLayout clamps it.
  return (stage + static_cast<double>(iteration) / maxIterations) / stageCount;
}

void reportPath(const char* path) { std::fprintf(stderr, "Spring embedder: %s\n", path); }

}  // namespace

const ContextKey<SimpleDouble> SpringEmbedder::kTemperature{L"TEMPERATURE", 10.0};
const ContextKey<SimpleDouble> SpringEmbedder::kAttraction{L"ATTRACTION", 1.0};
const ContextKey<SimpleDouble> SpringEmbedder::kRepulsion{L"REPULSION", 10.0};
const ContextKey<SimpleDouble> SpringEmbedder::kStepFactor{L"STEP_FACTOR", 0.05};
const ContextKey<SimpleDouble> SpringEmbedder::kMinMaxDisplacement{L"MM_DISP", 50.0};

const HandlerDescription& SpringEmbedder::describe() {
  // Built once, on the first call, and shared by every instance.
  static const HandlerDescription description{
      HT_SPRING_EMBEDDER,
      &createHandlerOf<SpringEmbedder>,
      HandlerKind::ALGORITHM,
      L"Spring Embedder",
      L"",
      L"Spring embedder",
      DefinitionPanel::SPRING_EMBEDDER,
      {&kTemperature, &kAttraction, &kRepulsion, &kStepFactor, &kMinMaxDisplacement},
      {{L"Network input", L"net", ObjectType::NETWORK}},
      {{L"Laid-out network", L"net", ObjectType::NETWORK}}};
  return description;
}

SpringEmbedder::SpringEmbedder(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context,
                               int x, int y)
    : ZarnHandler(describe(), owner, orEmptyContext(std::move(context)), x, y) {
  const ParameterWidgetFactory& widgets = ParameterWidgetFactory::instance();
  auto previewContainer = widgets.createContainer(owner);
  preview_ = &widgets.createSpringEmbedPreview(*previewContainer);
  previewContainer->setGroup(L"preview");
  addParameterContainer(std::move(previewContainer));
  for (int i = 0; i < kSliderCount; ++i) {
    auto container = widgets.createContainer(owner);
    sliders_[i] = &widgets.createSlider(*container, kSliders[i].caption);
    container->setGroup(kSliders[i].group);
    sliders_[i]->contextKey = kSliders[i].key.name;
    addParameterContainer(std::move(container));
    // ensure stores each key's fallback when the context has none, so applyContext finds a value
    // for every slider.
    kSliders[i].key.ensure(*this->context());
  }
  applyContext();
}

// Leaves the preview showing no network.
SpringEmbedder::~SpringEmbedder() { preview_->showNetwork(nullptr); }

void SpringEmbedder::applyContext() {
  for (int i = 0; i < kSliderCount; ++i) {
    const SliderSpec& s = kSliders[i];
    // Decimals, step count, range and default come from the table; the slider position comes from
    // the stored value.
    sliders_[i]->setup(s.decimals, s.steps, s.min, s.max, s.sliderDefault, s.key.read(context()));
  }
}

void SpringEmbedder::parametersChanged() {
  // Stores all five slider values, whether or not they changed.
  for (int i = 0; i < kSliderCount; ++i) kSliders[i].key.store(*context(), sliders_[i]->value());
}

void SpringEmbedder::pinDisconnected(HandlerPin& pin) {
  ZarnHandler::pinDisconnected(pin);
  // The base class handles the pin first; then a layout whose input network was replaced is
  // dropped.
  forgetReplacedInput();
}

void SpringEmbedder::inputChanged(HandlerPin& pin) {
  ZarnHandler::inputChanged(pin);
  forgetReplacedInput();
}

// The network being laid out belongs to the source pin, which deletes it when
// it publishes another: a layout of a replaced network is abandoned untouched.
void SpringEmbedder::forgetReplacedInput() {
  // The layout survives only when it exists and the pin still holds the very network it was
  // started on, compared by pointer.
  if (layout_ && input<Network>(0) == layoutInput_) return;
  dropLayout();
}

void SpringEmbedder::dropLayout() {
  // finish is not called: the layout is freed as it stands.
  preview_->showNetwork(nullptr);
  sliders_[kTemperatureSlider]->showStatusText(false);
  layout_.reset();
  layoutInput_ = nullptr;
}

void SpringEmbedder::prepareRun() {
  ZarnHandler::prepareRun();
  // A layout left from the previous run is dropped; the new one starts now when the input is
  // ready, and otherwise in execute.
  dropLayout();
  if (Network* network = currentInput()) startLayout(*network);
}

Network* SpringEmbedder::currentInput() const {
  if (!::inputsReady(inputs)) return nullptr;
  return input<Network>(0);
}

bool SpringEmbedder::inputMayArrive() const {
  const HandlerPin* source = inputs[0].sourcePin();
  // With no connected source, or a source that has already finished, the input cannot arrive, and
  // execute then reports done.
  return source && !source->handler().isFinished();
}

void SpringEmbedder::startLayout(Network& network) {
  preview_->showNetwork(&network);
  LayoutSettings settings;
  const HandlerContext* c = context();
  // These settings are read only here, so changing them affects only the next layout.
  settings.dimensions = Definition::kSpacial.read(c) ? 3 : 2;
  // A plan file may carry a cap the definition panel refuses; below 1 it would
  // divide the cooling schedule by zero.
  settings.maxIterations = std::max(1, Definition::kMaxIterations.read(c));
  settings.kdIterations = Definition::kKdIterations.read(c);
  settings.dispIterations = Definition::kDispIterations.read(c);
  settings.limitSize = Definition::kLimitSize.read(c);
  sliders_[kTemperatureSlider]->showStatusText(true);
  layout_ = createLayout(network, settings);
  // Kept for the progress text and fraction.
  maxIterations_ = settings.maxIterations;
  layoutInput_ = &network;
}

std::unique_ptr<LayoutRun> SpringEmbedder::createLayout(Network& network, const LayoutSettings& settings) const {
  const HandlerContext* c = context();
  // Any MODEL value other than the electrical one gets the spring layout, with its own repulsion
  // solver.
  if (Definition::kModel.read(c) == Definition::kElectricalModel)
    return std::make_unique<ElectricalLayout>(network, settings);
  return std::make_unique<SpringLayout>(network, settings, createSolver(Definition::kUseGpu.read(c)));
}

// A device that is a CPU runs the kernel slower than the host walk on the same cores
// gives the same sums: the host walk runs instead.
std::unique_ptr<RepulsionSolver> SpringEmbedder::createSolver(bool useDevice) const {
  // Falls back to the host walk when no kernel loads or the device is a CPU; only the
  // missing-kernel case goes to the handler log, while the chosen path goes to standard error.
  if (useDevice) {
    ClEnvironment& environment = ClEnvironment::shared();
    if (cl_kernel kernel = environment.repulsionKernel(toNarrow(ProgramRoot::get()) + "/CL/repulsion.cl")) {
      if (!environment.deviceIsCpu()) {
        reportPath("repulsion on the OpenCL device");
        return std::make_unique<ClRepulsion>(environment.context(), environment.queue(), kernel);
      }
      reportPath("the OpenCL device is a CPU: repulsion by the host walk on every core");
    } else {
      log(L"No OpenCL device or kernel: the layout computes repulsion on the CPU.\n");
    }
  }
  return std::make_unique<CpuRepulsion>();
}

LayoutForces SpringEmbedder::forces() const {
  LayoutForces f;
  float* values[kSliderCount] = {&f.temperature, &f.attraction, &f.repulsion, &f.stepFactor, &f.minMaxDisp};
  // Read from the context, not the sliders, once per call, so a value stored by parametersChanged
  // applies from the next iteration.
  for (int i = 0; i < kSliderCount; ++i) *values[i] = static_cast<float>(kSliders[i].key.read(context()));
  return f;
}

void SpringEmbedder::execute() {
  // The layout starts here when the input became ready only after prepareRun.
  if (!layout_) {
    Network* network = currentInput();
    if (!network) {
      if (!inputMayArrive()) reportDone();
      return;
    }
    startLayout(*network);
  }
  const bool finished = layout_->step(forces());
  // The temperature slider shows the layout's temperature, to three decimals, after every step.
  sliders_[kTemperatureSlider]->setStatusText(toWide(formatText("%.3f", layout_->temperature())));
  // The preview switches whenever the layout moves on to another stage network.
  if (preview_->shownNetwork() != layout_->stageNetwork()) preview_->showNetwork(layout_->stageNetwork());
  preview_->networkMoved();
  if (!finished) {
    reportLayoutProgress();
    return;
  }
  finishLayout();
  reportDone();
}

void SpringEmbedder::reportLayoutProgress() const {
  const int stage = layout_->stageIndex(), stageCount = layout_->stageCount(), iteration = layout_->iteration();
  reportProgress(layoutProgressText(stage, stageCount, iteration, maxIterations_),
                 layoutFraction(stage, stageCount, iteration, maxIterations_));
}

void SpringEmbedder::resumeRun() {
  if (layout_) layout_->resume();
}

void SpringEmbedder::terminateRun() {
  // Stopping while a layout runs still publishes the positions reached.
  if (layout_) finishLayout();
}

void SpringEmbedder::finishLayout() {
  // finish runs before the network is shown and cloned, so the published copy carries whatever
  // finish leaves; layoutInput_ stays set until the next dropLayout.
  layout_->finish();
  sliders_[kTemperatureSlider]->showStatusText(false);
  preview_->showNetwork(layoutInput_);
  preview_->networkMoved();
  layout_.reset();
  publish(layoutInput_->clone(), outputs[0]);
}
