/*
 * Runs one stage of repulsion on an OpenCL device. beginStage uploads the tree and positions and
 * allocates the displacement buffer, and treeRebuilt overwrites the tree buffer. computeRepulsion
 * uploads positions, launches the kernel in chunks and reads the displacements back. endStage
 * frees the three buffers, which a new beginStage or the destructor also does first. Each OpenCL
 * status goes through check, which turns failures into exceptions.
 */
#include "handlers/layout/engine/ClRepulsion.h"

#include <algorithm>
#include <string>

#include "handlers/layout/engine/KdTree.h"
#include "model/Exceptions.h"

namespace {

// Work items per kernel launch; each launch is told its first vertex.
constexpr int kChunk = 2048;

void check(cl_int status, const char* call) {
  if (status != CL_SUCCESS)
    throw ZarnException(std::string("OpenCL error ") + std::to_string(status) + " in " + call);
}

// The tree is sent as the raw bytes of its node array.
size_t treeBytes(const KdTree& tree) { return tree.nodes().size() * sizeof(KdNode); }

cl_mem createBuffer(cl_context context, cl_mem_flags flags, size_t bytes, const void* data) {
  cl_int status = CL_SUCCESS;
  cl_mem buffer = clCreateBuffer(context, flags, bytes, const_cast<void*>(data), &status);
  check(status, "clCreateBuffer");
  return buffer;
}

}  // namespace

ClRepulsion::ClRepulsion(cl_context context, cl_command_queue queue, cl_kernel kernel)
    : context_(context), queue_(queue), kernel_(kernel) {}

ClRepulsion::~ClRepulsion() { endStage(); }

void ClRepulsion::beginStage(const KdTree& tree, const float* positions, int n) {
  endStage();
  // With no points the buffers stay null, and treeRebuilt then does nothing.
  if (n == 0) return;
  const size_t count = static_cast<size_t>(n);
  tree_ =
      createBuffer(context_, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, treeBytes(tree), tree.nodes().data());
  positions_ =
      createBuffer(context_, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, count * 4 * sizeof(float), positions);
  displacements_ = createBuffer(context_, CL_MEM_READ_WRITE, count * 3 * sizeof(float), nullptr);
}

void ClRepulsion::treeRebuilt(const KdTree& tree) {
  if (!tree_) return;
  check(clEnqueueWriteBuffer(queue_, tree_, CL_TRUE, 0, treeBytes(tree), tree.nodes().data(), 0, nullptr,
                             nullptr),
        "clEnqueueWriteBuffer");
}

// The tree parameter is unused: the kernel reads the tree buffer written by beginStage or the
// latest treeRebuilt.
void ClRepulsion::computeRepulsion(const KdTree&, const float* positions, float* displacements, int n,
                                   float r) {
  if (n == 0) return;
  const size_t count = static_cast<size_t>(n);
  check(clEnqueueWriteBuffer(queue_, positions_, CL_TRUE, 0, count * 4 * sizeof(float), positions, 0, nullptr,
                             nullptr),
        "clEnqueueWriteBuffer");
  // Kernel arguments in order: tree, displacements, positions, r and, set per chunk, the first
  // vertex.
  check(clSetKernelArg(kernel_, 0, sizeof(cl_mem), &tree_), "clSetKernelArg");
  check(clSetKernelArg(kernel_, 1, sizeof(cl_mem), &displacements_), "clSetKernelArg");
  check(clSetKernelArg(kernel_, 2, sizeof(cl_mem), &positions_), "clSetKernelArg");
  check(clSetKernelArg(kernel_, 3, sizeof(cl_float), &r), "clSetKernelArg");
  for (int offset = 0; offset < n; offset += kChunk) {
    const cl_int first = offset;
    check(clSetKernelArg(kernel_, 4, sizeof(cl_int), &first), "clSetKernelArg");
    // Example: n = 5000 gives launches of 2048, 2048 and 904 items at offsets 0, 2048 and 4096.
    const size_t items = static_cast<size_t>(std::min(kChunk, n - offset));
    check(clEnqueueNDRangeKernel(queue_, kernel_, 1, nullptr, &items, nullptr, 0, nullptr, nullptr),
          "clEnqueueNDRangeKernel");
    // Each chunk finishes before argument 4 is changed for the next one.
    check(clFinish(queue_), "clFinish");
  }
  check(clEnqueueReadBuffer(queue_, displacements_, CL_TRUE, 0, count * 3 * sizeof(float), displacements, 0,
                            nullptr, nullptr),
        "clEnqueueReadBuffer");
}

void ClRepulsion::endStage() {
  for (cl_mem* buffer : {&tree_, &displacements_, &positions_}) {
    // Pointers are reset, so a later call, such as the destructor's after endStage, releases
    // nothing twice.
    if (*buffer) clReleaseMemObject(*buffer);
    *buffer = nullptr;
  }
}
