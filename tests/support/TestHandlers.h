#pragma once
// Small handlers for plan and framework tests: a source, a pass-through
// algorithm, a sink, and handlers that fail, throw or never get ready.
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Algorithm.h"
#include "framework/PinOperations.h"
#include "model/SimpleValues.h"
#include "tests/support/TestDescriptions.h"

namespace testing_handlers {

// An algorithm whose run() does all its work.
class RunningAlgorithm : public Algorithm {
 public:
  RunningAlgorithm(const HandlerDescription& description, ExecutionManagerInterface* owner,
                   const wchar_t* boxDescription)
      : Algorithm(description, owner, nullptr, 0, 0) {
    this->description = boxDescription;
  }

 protected:
  void compute() override {}
};

// Publishes SimpleInt(value) on its one output when the output is obsolete.
class Source : public ZarnHandler {
 public:
  explicit Source(ExecutionManagerInterface* owner, int value = 1)
      : ZarnHandler(testDescription<100, HandlerKind::SOURCE_OR_SINK>(), owner, nullptr, 0, 0), value(value) {
    outputs.append(1);
    outputs[0].name = L"Value";
    outputs[0].label = L"val";
    setPinType(INTEGER, outputs[0]);
  }
  void applyContext() override {}
  void execute() override {
    if (outputs[0].obsolete) {
      ++computed;
      publish(new SimpleInt(value), outputs[0]);
    }
    reportDone();
  }
  int value;
  int computed = 0;
};

// Publishes value + 1 of its input when its output is obsolete.
class PassThrough : public Algorithm {
 public:
  explicit PassThrough(ExecutionManagerInterface* owner)
      : Algorithm(testDescription<101>(), owner, nullptr, 0, 0) {
    description = L"Pass";
    inputs.append(1);
    outputs.append(1);
    setPinType(INTEGER, inputs[0]);
    setPinType(INTEGER, outputs[0]);
  }
  void applyContext() override {}
  int computed = 0;

 protected:
  void compute() override {
    ++computed;
    publish(new SimpleInt(input<SimpleInt>(0)->value + 1), outputs[0]);
  }
};

// Records the values it receives.
class Sink : public RunningAlgorithm {
 public:
  explicit Sink(ExecutionManagerInterface* owner) : RunningAlgorithm(testDescription<102>(), owner, L"Sink") {
    inputs.append(1);
    setPinType(INTEGER, inputs[0]);
  }
  void applyContext() override {}
  void run() override {
    received.push_back(input<SimpleInt>(0)->value);
    reportDone();
  }
  std::vector<int> received;
};

// Reports a failure once its (optional) input is ready.
class Failing : public RunningAlgorithm {
 public:
  explicit Failing(ExecutionManagerInterface* owner)
      : RunningAlgorithm(testDescription<103>(), owner, L"Fail") {}
  void applyContext() override {}
  void run() override { reportFailure(L"broken"); }
};

// Throws from its work.
class Throwing : public RunningAlgorithm {
 public:
  explicit Throwing(ExecutionManagerInterface* owner)
      : RunningAlgorithm(testDescription<104>(), owner, L"Throw") {}
  void applyContext() override {}
  void run() override { throw std::runtime_error("two separate parts"); }
};

// Never reports.
class NeverReady : public ZarnHandler {
 public:
  explicit NeverReady(ExecutionManagerInterface* owner)
      : ZarnHandler(testDescription<105>(), owner, nullptr, 0, 0) {}
  void applyContext() override {}
  void execute() override { ++visits; }
  int visits = 0;
};

}  // namespace testing_handlers
