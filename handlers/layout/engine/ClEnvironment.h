#pragma once
#include <CL/cl.h>

#include <string>

// The OpenCL context, device and command queue the spring embedder computes on,
// created on first use from the first platform that has a device, and the kernel
// "calcRepulsion", compiled once and kept. The application uses shared(); tests may
// make their own.
class ClEnvironment {
 public:
  ClEnvironment() = default;
  ~ClEnvironment();
  ClEnvironment(const ClEnvironment&) = delete;
  ClEnvironment& operator=(const ClEnvironment&) = delete;

  // The process-wide environment; never destroyed.
  static ClEnvironment& shared();

  // True when a device was found; the first call creates the context and queue.
  bool hasDevice();
  // True when the device found is a CPU (such as pocl): the host walks are faster.
  bool deviceIsCpu();
  // The kernel built from the source file at sourcePath on the first call; null when
  // there is no device, the file cannot be read or the build failed (the build log
  // then goes to standard error). Later calls return the first result.
  cl_kernel repulsionKernel(const std::string& sourcePath);

  cl_context context() const { return context_; }
  cl_command_queue queue() const { return queue_; }

 private:
  cl_kernel buildKernel(const std::string& sourcePath);

  bool deviceTried_ = false;
  bool kernelTried_ = false;
  cl_device_id device_ = nullptr;
  cl_context context_ = nullptr;
  cl_command_queue queue_ = nullptr;
  cl_kernel kernel_ = nullptr;
};
