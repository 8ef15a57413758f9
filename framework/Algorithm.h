#pragma once
#include "framework/ZarnHandler.h"

// A handler that computes its outputs from its inputs: each step it runs once
// its inputs are ready.
class Algorithm : public ZarnHandler {
 public:
  using ZarnHandler::ZarnHandler;

  // One step with ready inputs: computes when an output is obsolete (a
  // second run with nothing changed keeps the outputs), then reports done.
  virtual void run();
  virtual bool inputsReady() const;

  void execute() override;

 protected:
  // Computes and publishes the outputs. An exception it throws becomes the
  // handler's failure, reported by the execution manager.
  virtual void compute() = 0;
  bool anyOutputObsolete() const;
};

// An algorithm whose work spans execution steps: compute() starts it,
// continueWork() does one more slice, and the slice that ends it publishes and
// reports done. A failure drops the work under way (abandonWork) and reaches
// the execution manager.
class SlicedAlgorithm : public Algorithm {
 public:
  using Algorithm::Algorithm;

  void run() final;

 protected:
  virtual bool workUnderWay() const = 0;
  virtual void continueWork() = 0;
};
