/*
 * Finds an OpenCL device lazily and compiles the repulsion kernel at most once. hasDevice scans
 * the platforms and keeps the first whose first device yields both a context and a queue.
 * repulsionKernel calls it, then buildKernel compiles the source file against that context and
 * device. Both results are cached behind their tried flags, so a failure is not retried, and the
 * destructor releases whatever was created.
 */
#include "handlers/layout/engine/ClEnvironment.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Longer source files are cut at this many bytes.
constexpr size_t kMaxSourceBytes = 100000;
// The printed build log is cut to this many characters.
constexpr size_t kMaxLogBytes = 10240;

}  // namespace

ClEnvironment::~ClEnvironment() {
  if (kernel_) clReleaseKernel(kernel_);
  if (queue_) clReleaseCommandQueue(queue_);
  if (context_) clReleaseContext(context_);
}

ClEnvironment& ClEnvironment::shared() {
  static ClEnvironment* environment = new ClEnvironment();
  return *environment;
}

bool ClEnvironment::deviceIsCpu() {
  if (!hasDevice()) return false;
  cl_device_type type = 0;
  // A failed query counts as not a CPU.
  return clGetDeviceInfo(device_, CL_DEVICE_TYPE, sizeof type, &type, nullptr) == CL_SUCCESS &&
         (type & CL_DEVICE_TYPE_CPU) != 0;
}

bool ClEnvironment::hasDevice() {
  // Later calls report the first attempt's outcome without searching again.
  if (deviceTried_) return queue_ != nullptr;
  deviceTried_ = true;
  cl_uint platformCount = 0;
  if (clGetPlatformIDs(0, nullptr, &platformCount) != CL_SUCCESS || platformCount == 0) return false;
  std::vector<cl_platform_id> platforms(platformCount);
  if (clGetPlatformIDs(platformCount, platforms.data(), nullptr) != CL_SUCCESS) return false;
  for (cl_platform_id platform : platforms) {
    cl_device_id device = nullptr;
    // Only the first device of each platform is tried.
    if (clGetDeviceIDs(platform, CL_DEVICE_TYPE_ALL, 1, &device, nullptr) != CL_SUCCESS) continue;
    cl_int status = CL_SUCCESS;
    cl_context context = clCreateContext(nullptr, 1, &device, nullptr, nullptr, &status);
    if (status != CL_SUCCESS) continue;
    cl_command_queue queue = clCreateCommandQueue(context, device, 0, &status);
    // The context is released before moving on to the next platform.
    if (status != CL_SUCCESS) {
      clReleaseContext(context);
      continue;
    }
    device_ = device;
    context_ = context;
    queue_ = queue;
    return true;
  }
  return false;
}

cl_kernel ClEnvironment::repulsionKernel(const std::string& sourcePath) {
  if (!kernelTried_) {
    kernelTried_ = true;
    if (hasDevice()) kernel_ = buildKernel(sourcePath);
  }
  return kernel_;
}

cl_kernel ClEnvironment::buildKernel(const std::string& sourcePath) {
  std::ifstream file(sourcePath, std::ios::binary);
  if (!file) return nullptr;
  std::string source;
  source.resize(kMaxSourceBytes);
  file.read(&source[0], static_cast<std::streamsize>(kMaxSourceBytes));
  // gcount is the number of bytes actually read, so the string holds the file's contents up to the
  // limit.
  source.resize(static_cast<size_t>(file.gcount()));

  const char* text = source.c_str();
  const size_t length = source.size();
  cl_int status = CL_SUCCESS;
  cl_program program = clCreateProgramWithSource(context_, 1, &text, &length, &status);
  if (status != CL_SUCCESS) return nullptr;
  cl_kernel kernel = nullptr;
  if (clBuildProgram(program, 1, &device_, nullptr, nullptr, nullptr) == CL_SUCCESS) {
    kernel = clCreateKernel(program, "calcRepulsion", &status);
    if (status != CL_SUCCESS) kernel = nullptr;
  } else {
    size_t logSize = 0;
    clGetProgramBuildInfo(program, device_, CL_PROGRAM_BUILD_LOG, 0, nullptr, &logSize);
    // One extra zero byte ends the log even if the returned text lacks one.
    std::vector<char> log(logSize + 1, '\0');
    clGetProgramBuildInfo(program, device_, CL_PROGRAM_BUILD_LOG, logSize, log.data(), nullptr);
    if (logSize > kMaxLogBytes) log[kMaxLogBytes] = '\0';
    std::fprintf(stderr, "CL Compilation failed:\n%s", log.data());
  }
  // A created kernel holds its own reference to the program, so the program can be released in
  // both outcomes.
  clReleaseProgram(program);
  return kernel;
}
