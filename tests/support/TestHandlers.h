#pragma once
// Small handlers for plan and framework tests: a source, a pass-through
// algorithm, a sink, and handlers that fail, throw or never get ready.
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Algorithm.h"
#include "framework/PinOperations.h"
#include "model/SimpleValues.h"

namespace testing_handlers {

// Publishes SimpleInt(value) on its one output when the output is obsolete.
class Source : public ZarnHandler {
 public:
  explicit Source(ExecutionManagerInterface* owner, int value = 1)
      : ZarnHandler(owner, 0, 100, 0, 0, nullptr), value(value) {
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
  explicit PassThrough(ExecutionManagerInterface* owner) : Algorithm(owner, 101, L"Pass", nullptr, 0, 0) {
    inputs.append(1);
    outputs.append(1);
    setPinType(INTEGER, inputs[0]);
    setPinType(INTEGER, outputs[0]);
  }
  void applyContext() override {}
  void run() override {
    if (outputs[0].obsolete) {
      ++computed;
      publish(new SimpleInt(input<SimpleInt>(0)->value + 1), outputs[0]);
    }
    reportDone();
  }
  int computed = 0;
};

// Records the values it receives.
class Sink : public Algorithm {
 public:
  explicit Sink(ExecutionManagerInterface* owner) : Algorithm(owner, 102, L"Sink", nullptr, 0, 0) {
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
class Failing : public Algorithm {
 public:
  explicit Failing(ExecutionManagerInterface* owner) : Algorithm(owner, 103, L"Fail", nullptr, 0, 0) {}
  void applyContext() override {}
  void run() override { reportFailure(L"broken"); }
};

// Throws from its work.
class Throwing : public Algorithm {
 public:
  explicit Throwing(ExecutionManagerInterface* owner) : Algorithm(owner, 104, L"Throw", nullptr, 0, 0) {}
  void applyContext() override {}
  void run() override { throw std::runtime_error("two separate parts"); }
};

// Never reports.
class NeverReady : public ZarnHandler {
 public:
  explicit NeverReady(ExecutionManagerInterface* owner) : ZarnHandler(owner, 1, 105, 0, 0, nullptr) {}
  void applyContext() override {}
  void execute() override { ++visits; }
  int visits = 0;
};

}  // namespace testing_handlers
