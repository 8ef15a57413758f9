#include "handlers/layout/SpringEmbedder.h"

#include <algorithm>
#include <cstdio>

#include "framework/ParameterContainer.h"
#include "framework/ParameterSlider.h"
#include "framework/ParameterSpringEmbedPreview.h"
#include "framework/ParameterWidgetFactory.h"
#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/ContextAccess.h"
#include "handlers/PinDeclaration.h"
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

struct SliderSpec {
  const wchar_t* key;
  const wchar_t* caption;
  int decimals;
  int steps;
  double min;
  double max;
  double sliderDefault;
  double contextDefault;
};

const SliderSpec kSliders[SpringEmbedder::kSliderCount] = {
    {L"TEMPERATURE", L"Init. temp.:", 3, 1000, 0.0, 50.0, 10.0, 10.0},
    {L"ATTRACTION", L"Attract fact.:", 3, 1000, 0.0, 100.0, 1.0, 1.0},
    {L"REPULSION", L"Repulse fact.:", 3, 1000, 0.0, 100.0, 100.0, 10.0},
    {L"STEP_FACTOR", L"Step fact.:", 5, 1000, 0.0, 1.0, 0.05, 0.05},
    {L"MM_DISP", L"Min. Max. disp.:", 5, 10000, 0.0, 100.0, 10.0, 50.0},
};
constexpr int kTemperature = 0;

// The definition panel's values, for plan files that lack a key.
const LayoutSettings kDefinitionDefaults;
// Values of MODEL; a plan file without the key keeps the plain model.
constexpr int kPlainModel = 0;
constexpr int kElectricalModel = 1;

void reportPath(const char* path) { std::fprintf(stderr, "Spring embedder: %s\n", path); }

}  // namespace

SpringEmbedder::SpringEmbedder(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context,
                               int x, int y)
    : Algorithm(owner, HT_SPRING_EMBEDDER, L"Spring embedder", orEmptyContext(std::move(context)), x, y) {
  inputs.append(1);
  declarePin(inputs[0], L"Network input", L"net", NETWORK);
  outputs.append(1);
  declarePin(outputs[0], L"Laid-out network", L"net", NETWORK);

  const ParameterWidgetFactory& widgets = ParameterWidgetFactory::instance();
  auto previewContainer = widgets.createContainer(owner);
  preview_ = &widgets.createSpringEmbedPreview(*previewContainer);
  addParameterContainer(std::move(previewContainer));
  for (int i = 0; i < kSliderCount; ++i) {
    auto container = widgets.createContainer(owner);
    sliders_[i] = &widgets.createSlider(*container, kSliders[i].caption);
    addParameterContainer(std::move(container));
    if (!this->context()->parameter<SimpleDouble>(kSliders[i].key))
      this->context()->setParameter(kSliders[i].key,
                                    std::make_unique<SimpleDouble>(kSliders[i].contextDefault));
  }
  applyContext();
}

SpringEmbedder::~SpringEmbedder() { preview_->showNetwork(nullptr); }

void SpringEmbedder::applyContext() {
  for (int i = 0; i < kSliderCount; ++i) {
    const SliderSpec& s = kSliders[i];
    sliders_[i]->setup(s.decimals, s.steps, s.min, s.max, s.sliderDefault,
                       contextValue<SimpleDouble>(*this, s.key, s.contextDefault));
  }
}

void SpringEmbedder::parametersChanged() {
  for (int i = 0; i < kSliderCount; ++i)
    storeValue<SimpleDouble>(*context(), kSliders[i].key, sliders_[i]->value());
}

void SpringEmbedder::pinDisconnected(HandlerPin& pin) {
  Algorithm::pinDisconnected(pin);
  forgetReplacedInput();
}

void SpringEmbedder::inputChanged(HandlerPin& pin) {
  Algorithm::inputChanged(pin);
  forgetReplacedInput();
}

// The network being laid out belongs to the source pin, which deletes it when
// it publishes another: a layout of a replaced network is abandoned untouched.
void SpringEmbedder::forgetReplacedInput() {
  if (layout_ && input<Network>(0) == layoutInput_) return;
  dropLayout();
}

void SpringEmbedder::dropLayout() {
  preview_->showNetwork(nullptr);
  sliders_[kTemperature]->showStatusText(false);
  layout_.reset();
  layoutInput_ = nullptr;
}

void SpringEmbedder::prepareRun() {
  Algorithm::prepareRun();
  dropLayout();
  if (Network* network = currentInput()) startLayout(*network);
}

Network* SpringEmbedder::currentInput() const {
  if (!::inputsReady(inputs)) return nullptr;
  return input<Network>(0);
}

bool SpringEmbedder::inputMayArrive() const {
  const HandlerPin* source = inputs[0].sourcePin();
  return source && !source->handler().isFinished();
}

void SpringEmbedder::startLayout(Network& network) {
  preview_->showNetwork(&network);
  LayoutSettings settings;
  settings.dimensions = contextValue<SimpleBool>(*this, L"SPACIAL", true) ? 3 : 2;
  // A plan file may carry a cap the definition panel refuses; below 1 it would
  // divide the cooling schedule by zero.
  settings.maxIterations =
      std::max(1, contextValue<SimpleInt>(*this, L"MAX_ITERATIONS", kDefinitionDefaults.maxIterations));
  settings.kdIterations = contextValue<SimpleInt>(*this, L"KD_ITERATIONS", kDefinitionDefaults.kdIterations);
  settings.dispIterations =
      contextValue<SimpleInt>(*this, L"DISP_ITERATIONS", kDefinitionDefaults.dispIterations);
  settings.limitSize = contextValue<SimpleInt>(*this, L"LIMIT_SIZE", kDefinitionDefaults.limitSize);
  sliders_[kTemperature]->showStatusText(true);
  layout_ = createLayout(network, settings);
  layoutInput_ = &network;
}

std::unique_ptr<LayoutRun> SpringEmbedder::createLayout(Network& network, const LayoutSettings& settings) const {
  if (contextValue<SimpleInt>(*this, L"MODEL", kPlainModel) == kElectricalModel)
    return std::make_unique<ElectricalLayout>(network, settings);
  return std::make_unique<SpringLayout>(network, settings,
                                        createSolver(contextValue<SimpleBool>(*this, L"USE_GPU", true)));
}

// A device that is a CPU runs the kernel slower than the host walk on the same cores
// gives the same sums: the host walk runs instead.
std::unique_ptr<RepulsionSolver> SpringEmbedder::createSolver(bool useDevice) const {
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
  for (int i = 0; i < kSliderCount; ++i)
    *values[i] =
        static_cast<float>(contextValue<SimpleDouble>(*this, kSliders[i].key, kSliders[i].contextDefault));
  return f;
}

void SpringEmbedder::execute() {
  if (!layout_) {
    Network* network = currentInput();
    if (!network) {
      if (!inputMayArrive()) reportDone();
      return;
    }
    startLayout(*network);
  }
  const bool finished = layout_->step(forces());
  sliders_[kTemperature]->setStatusText(toWide(formatText("%.3f", layout_->temperature())));
  if (preview_->shownNetwork() != layout_->stageNetwork()) preview_->showNetwork(layout_->stageNetwork());
  preview_->networkMoved();
  if (!finished) return;
  finishLayout();
  reportDone();
}

void SpringEmbedder::resumeRun() {
  if (layout_) layout_->resume();
}

void SpringEmbedder::terminateRun() {
  if (layout_) finishLayout();
}

void SpringEmbedder::finishLayout() {
  layout_->finish();
  sliders_[kTemperature]->showStatusText(false);
  preview_->showNetwork(layoutInput_);
  preview_->networkMoved();
  layout_.reset();
  publish(layoutInput_->clone(), outputs[0]);
}
