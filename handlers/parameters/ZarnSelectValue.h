#pragma once
#include <memory>

#include "framework/Algorithm.h"
#include "framework/ContextKey.h"
#include "model/SimpleValues.h"

class ParameterSpinner;

// Publishes element ID (a SimpleInt of the context, chosen with a spinner) of
// a vector of doubles, the last element when ID exceeds the size; the spinner's
// side text shows the value. It recomputes on every run.
class ZarnSelectValue : public Algorithm {
 public:
  static const ContextKey<SimpleInt> kId;
  static const HandlerDescription& describe();

  ZarnSelectValue(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y);

  // Sets the spinner to ID with the side text "?".
  void applyContext() override;
  // Stores the spinner's value under ID and makes the output (and everything downstream) obsolete.
  void parametersChanged() override;
  // Disconnecting the input resets ID to 1.
  void pinDisconnected(HandlerPin& pin) override;
  // Computes whether or not the output is obsolete.
  void run() override;

  ParameterSpinner& spinner() const { return *spinner_; }

 protected:
  // An empty vector or an ID below 1 is a reported failure.
  void compute() override;

 private:
  int id() const;

  ParameterSpinner* spinner_;
};
