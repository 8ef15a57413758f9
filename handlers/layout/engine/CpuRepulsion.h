#pragma once
#include "handlers/layout/engine/RepulsionSolver.h"

// Repulsion by walking the KD tree on the CPU, the points split over threads (0: one
// per hardware core); the result does not depend on the thread count.
class CpuRepulsion : public RepulsionSolver {
 public:
  explicit CpuRepulsion(int threads = 0) : threads_(threads) {}
  void beginStage(const KdTree&, const float*, int) override {}
  void treeRebuilt(const KdTree&) override {}
  void computeRepulsion(const KdTree& tree, const float* positions, float* displacements, int n,
                        float r) override;
  void endStage() override {}

 private:
  int threads_;
};
