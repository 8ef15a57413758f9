#pragma once
#include "handlers/layout/engine/RepulsionSolver.h"

// Repulsion by walking the KD tree on the CPU.
class CpuRepulsion : public RepulsionSolver {
 public:
  void beginStage(const KdTree&, const float*, int) override {}
  void treeRebuilt(const KdTree&) override {}
  void computeRepulsion(const KdTree& tree, const float* positions, float* displacements, int n,
                        float r) override;
  void endStage() override {}
};
