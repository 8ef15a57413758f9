/*
 * Tests the OpenCL repulsion solver against CpuRepulsion on the same KdTree, and checks that a
 * SpringLayout run on the device follows the same run on the CPU. It also checks how ClEnvironment
 * reports a kernel that fails to build and how it caches that result. The device tests use the
 * process-wide shared environment and kernel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>

#include "handlers/layout/engine/ClEnvironment.h"
#include "handlers/layout/engine/ClRepulsion.h"
#include "handlers/layout/engine/CpuRepulsion.h"
#include "handlers/layout/engine/KdTree.h"
#include "handlers/layout/engine/SpringLayout.h"
#include "tests/handlers/LayoutTestSupport.h"

namespace {

using layout_test::kernelPath;
using layout_test::randomPositions;

cl_kernel sharedKernel() {
  ClEnvironment& environment = ClEnvironment::shared();
  // These are EXPECT checks, so a missing device or kernel is recorded and null is returned.
  // deviceSolver then returns null, and the caller's ASSERT_TRUE stops the test.
  EXPECT_TRUE(environment.hasDevice()) << "no OpenCL device (is pocl-opencl-icd installed?)";
  cl_kernel kernel = environment.repulsionKernel(kernelPath());
  EXPECT_NE(kernel, nullptr) << kernelPath();
  return kernel;
}

std::unique_ptr<ClRepulsion> deviceSolver() {
  cl_kernel kernel = sharedKernel();
  if (!kernel) return nullptr;
  ClEnvironment& environment = ClEnvironment::shared();
  return std::make_unique<ClRepulsion>(environment.context(), environment.queue(), kernel);
}

TEST(ClRepulsion, KernelComputesTheDisplacementsOfTheCpuWalk) {
  auto device = deviceSolver();
  ASSERT_TRUE(device);
  // More points than one chunk of 2048 work items, and a chunk that is not full.
  const struct {
    int n, dims;
    unsigned seed;
  } cases[] = {{300, 3, 5}, {300, 2, 6}, {2500, 3, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n * 10 + c.dims);
    auto positions = randomPositions(c.n, c.dims, c.seed);
    // The positions are stored 4 floats per point, so point 9 is placed exactly on point 8.
    positions[4 * 9] = positions[4 * 8];  // coincident pair
    positions[4 * 9 + 1] = positions[4 * 8 + 1];
    positions[4 * 9 + 2] = positions[4 * 8 + 2];
    KdTree tree;
    tree.allocate(c.n);
    // The solver goes through one stage in this order: beginStage, tree build, treeRebuilt,
    // computeRepulsion, endStage.
    device->beginStage(tree, positions.data(), c.n);
    std::vector<int> order(c.n);
    std::iota(order.begin(), order.end(), 0);
    // The insertion order is shuffled, so the tree is not built from points in index order.
    std::shuffle(order.begin(), order.end(), std::mt19937(c.seed));
    tree.build(positions.data(), c.dims, order);
    device->treeRebuilt(tree);
    // The device output starts at -1, so any entry the kernel leaves unwritten shows up as a
    // mismatch.
    std::vector<float> onHost(3 * c.n), onDevice(3 * c.n, -1.0f);
    CpuRepulsion().computeRepulsion(tree, positions.data(), onHost.data(), c.n, 10.0f);
    device->computeRepulsion(tree, positions.data(), onDevice.data(), c.n, 10.0f);
    device->endStage();
    for (int i = 0; i < 3 * c.n; ++i)
      ASSERT_NEAR(onDevice[i], onHost[i], 1e-4f * (1.0f + std::fabs(onHost[i]))) << "entry " << i;
  }
}

TEST(ClRepulsion, LayoutOnTheDeviceFollowsTheLayoutOnTheCpu) {
  auto device = deviceSolver();
  ASSERT_TRUE(device);
  auto onHost = layout_test::grid(12, 12);
  auto onDevice = layout_test::grid(12, 12);
  LayoutSettings settings;
  settings.limitSize = 200;
  settings.maxIterations = 20;
  SpringLayout host(*onHost, settings, std::make_unique<CpuRepulsion>());
  SpringLayout dev(*onDevice, settings, std::move(device));
  // Both networks start from the same grid: x = v % 12, y = v / 12 for vertices 1..144.
  for (int v = 1; v <= 144; ++v) {
    onHost->x->element(v) = onDevice->x->element(v) = float(v % 12);
    onHost->y->element(v) = onDevice->y->element(v) = float(v / 12);
  }
  while (!host.step(LayoutForces())) dev.step(LayoutForces());
  EXPECT_TRUE(dev.step(LayoutForces()));
  for (int v = 1; v <= 144; ++v) {
    EXPECT_NEAR(onDevice->x->element(v), onHost->x->element(v), 1e-3);
    EXPECT_NEAR(onDevice->y->element(v), onHost->y->element(v), 1e-3);
  }
}

TEST(ClEnvironment, BuildFailureIsLoggedAndGivesNoKernel) {
  const std::string path = testing::TempDir() + "broken_repulsion.cl";
  std::ofstream(path) << "__kernel void calcRepulsion(__global float* a) { a[0] = undefined_name; }\n";
  // A private environment is used here, so the cached failed build does not reach the shared one
  // the other tests use.
  ClEnvironment environment;
  ASSERT_TRUE(environment.hasDevice());
  testing::internal::CaptureStderr();
  EXPECT_EQ(environment.repulsionKernel(path), nullptr);
  const std::string log = testing::internal::GetCapturedStderr();
  // pocl writes "1 error generated." itself before the log.
  const size_t header = log.find("CL Compilation failed:\n");
  ASSERT_NE(header, std::string::npos) << log;
  EXPECT_NE(log.find("undefined_name", header), std::string::npos) << log;
  // Built once: later calls give the first result without building again.
  testing::internal::CaptureStderr();
  // A valid path still gives null and prints nothing, because the first build result is kept for
  // later calls.
  EXPECT_EQ(environment.repulsionKernel(kernelPath()), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  std::remove(path.c_str());

  ClEnvironment missing;
  // A kernel file that does not exist also gives no kernel.
  EXPECT_EQ(missing.repulsionKernel(testing::TempDir() + "no_such_kernel.cl"), nullptr);
}

}  // namespace
