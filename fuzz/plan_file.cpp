#include <cstdint>
#include <exception>

#include "fuzz/FuzzInputFile.h"
#include "handlers/HandlerRegistry.h"
#include "model/TextConversion.h"
#include "plan/AnalysisPlan.h"

// Reads the input as a plan file with every handler class, then writes the
// plan read back out.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = writeFuzzInput(data, size, ".xap");
  AnalysisPlan plan(handlerRegistry());
  try {
    plan.readPlan(toWide(path));
  } catch (const std::exception&) {
    return 0;
  }
  plan.writePlan(toWide(path + ".out"));
  return 0;
}
