/*
 * Writes the input to a .zrx file, reads it as a project and asks for each listed plan's path; a
 * ZarnException counts as rejected input.
 */
#include <cstdint>

#include "fuzz/FuzzInputFile.h"
#include "io/ProjectFile.h"
#include "model/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = writeFuzzInput(data, size, ".zrx");
  try {
    ProjectFile project = ProjectFile::read(std::wstring(path.begin(), path.end()));
    for (const ProjectPlan& plan : project.plans) project.planPath(plan);
  } catch (const ZarnException&) {
  }
  return 0;
}
