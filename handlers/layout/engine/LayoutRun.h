#pragma once

#include "handlers/layout/engine/LayoutForces.h"

class Network;

// A layout of one network performed one iteration per step(), as the spring
// embedder runs it.
class LayoutRun {
 public:
  virtual ~LayoutRun() = default;

  // Performs one iteration; true once the input network has been laid out.
  virtual bool step(const LayoutForces& forces) = 0;
  // After a pause: re-reads the coordinates the user may have moved.
  virtual void resume() = 0;
  // Ends the run early, leaving the positions reached on the input network.
  virtual void finish() = 0;
  // Temperature (move length) of the last iteration.
  virtual float temperature() const = 0;
  // The network the running stage lays out.
  virtual Network* stageNetwork() const = 0;
  // The stage running, or next to run, counted from 0 in stageCount().
  virtual int stageIndex() const = 0;
  virtual int stageCount() const = 0;
  // Iterations done in the running stage; 0 before it starts.
  virtual int iteration() const = 0;
};
