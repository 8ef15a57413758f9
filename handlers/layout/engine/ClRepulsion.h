#pragma once
#include <CL/cl.h>

#include "handlers/layout/engine/RepulsionSolver.h"

// Repulsion computed by the kernel "calcRepulsion" on an OpenCL device. The stage's
// tree, displacements and positions live in three device buffers; every call is
// synchronous. Failing OpenCL calls throw ZarnException.
class ClRepulsion : public RepulsionSolver {
 public:
  ClRepulsion(cl_context context, cl_command_queue queue, cl_kernel kernel);
  ~ClRepulsion() override;
  ClRepulsion(const ClRepulsion&) = delete;
  ClRepulsion& operator=(const ClRepulsion&) = delete;

  void beginStage(const KdTree& tree, const float* positions, int n) override;
  void treeRebuilt(const KdTree& tree) override;
  void computeRepulsion(const KdTree& tree, const float* positions, float* displacements, int n,
                        float r) override;
  void endStage() override;

 private:
  cl_context context_;
  cl_command_queue queue_;
  cl_kernel kernel_;
  cl_mem tree_ = nullptr;
  cl_mem displacements_ = nullptr;
  cl_mem positions_ = nullptr;
};
