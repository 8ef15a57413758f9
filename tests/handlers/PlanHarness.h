#pragma once
// A plan for handler tests: sources that publish given data objects, probes
// that record what reaches them, and run control over a recording manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/PinOperations.h"
#include "framework/Stream.h"
#include "framework/ZarnHandler.h"
#include "model/SimpleValues.h"
#include "plan/StateEvent.h"
#include "tests/plan/RecordingManager.h"
#include "tests/support/TestDescriptions.h"

// Publishes a clone of its object when its output is obsolete.
class ObjectSource : public ZarnHandler {
 public:
  ObjectSource(ExecutionManagerInterface* owner, std::unique_ptr<ZarnObject> object)
      : ZarnHandler(testDescription<200, HandlerKind::SOURCE_OR_SINK>(), owner, nullptr, 0, 0),
        object_(std::move(object)) {
    outputs.append(1);
    setPinType(object_->getType(), outputs[0]);
  }
  // New data upstream: the next run publishes it.
  void replace(std::unique_ptr<ZarnObject> object) {
    object_ = std::move(object);
    markOutputsObsolete(*this);
  }
  void applyContext() override {}
  void execute() override {
    if (outputs[0].obsolete) publish(object_->clone(), outputs[0]);
    reportDone();
  }

 private:
  std::unique_ptr<ZarnObject> object_;
};

// Accepts any data; when its output is obsolete it records the input's
// object and makes its output current, so that its obsolete mark shows
// whether something upstream changed.
class Probe : public ZarnHandler {
 public:
  explicit Probe(ExecutionManagerInterface* owner)
      : ZarnHandler(testDescription<201, HandlerKind::CONVERSION>(), owner, nullptr, 0, 0) {
    inputs.append(1);
    outputs.append(1);
    setPinType(INTEGER, outputs[0]);
  }
  void applyContext() override {}
  void execute() override {
    if (!inputsReady(inputs)) return;
    if (outputs[0].obsolete) {
      received.push_back(inputData(0));
      publish(new SimpleInt(static_cast<int>(received.size())), outputs[0]);
    }
    reportDone();
  }
  bool stale() const { return outputs[0].obsolete; }
  template <typename T>
  const T& last() const {
    return dynamic_cast<const T&>(*received.back());
  }

  std::vector<ZarnObject*> received;
};

class PlanTest : public ::testing::Test {
 protected:
  template <typename H, typename... Args>
  H& add(Args&&... args) {
    auto* handler = new H(&plan, std::forward<Args>(args)...);
    plan.registerHandler(handler);
    return *handler;
  }
  // A handler created as the factory does: owner, context, position.
  template <typename H>
  H& addHandler(std::unique_ptr<HandlerContext> context = std::make_unique<HandlerContext>()) {
    return add<H>(std::move(context), 0, 0);
  }
  ObjectSource& source(ZarnObject* object) { return add<ObjectSource>(std::unique_ptr<ZarnObject>(object)); }
  Stream* join(ZarnHandler& from, ZarnHandler& to, int out = 0, int in = 0) {
    return plan.connect(std::make_unique<Stream>(&plan), &from, &to, out, in);
  }
  Probe& probe(ZarnHandler& from, int out = 0) {
    Probe& p = add<Probe>();
    join(from, p, out, 0);
    return p;
  }
  // Runs the plan to its end and returns what it logged.
  std::string run() { return plan.run(); }

  RecordingManager plan;
};

inline std::unique_ptr<HandlerContext> contextWith(
    const std::vector<std::pair<std::wstring, ZarnObject*>>& values) {
  auto context = std::make_unique<HandlerContext>();
  for (const auto& [key, object] : values) context->setParameter(key, std::unique_ptr<ZarnObject>(object));
  return context;
}

const std::string kRunStart =
    "Performing Analysis:\nStatic check...\nInitializing handlers...\nExecuting...\n";
const std::string kCompleted = "Analysis completed in 0.000 seconds!\n";
const std::string kFailed = "Analysis terminated by error (0.000 seconds)!\n";

// "name|label|type" of each pin.
inline std::vector<std::wstring> pinTexts(const PinList& pins) {
  std::vector<std::wstring> out;
  for (const auto& pin : pins)
    out.push_back(pin->name + L"|" + pin->label + L"|" + std::to_wstring(pin->type));
  return out;
}
