#pragma once
#include <memory>

#include "framework/Algorithm.h"

// A copy of a vector-like structure (partition, permutation, or integer,
// double, float, boolean or string vector) with its entries in the order of a
// permutation: new entry i = old entry P[i]. The structure pins are untyped
// until a stream joins one of them; then both take the type at its other end,
// and both become untyped again when neither has a stream left.
class ZarnReorder : public Algorithm {
 public:
  static const HandlerDescription& describe();

  ZarnReorder(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y);

  void applyContext() override {}
  void pinConnected(HandlerPin& pin) override;
  void pinDisconnected(HandlerPin& pin) override;
  void pinTypeChanged(HandlerPin& pin, int oldType) override;
  bool acceptsInputType(int type, int inIndex) const override;
  // Checks the sizes, also when the output is current, then computes an
  // obsolete output. A size mismatch, an unsupported type or a permutation
  // entry outside 1..size is a reported failure.
  void run() override;

 protected:
  void compute() override;

 private:
  void setStructureType(int type);
};
