#include <cstdint>

#include "fuzz/StructureFuzzInput.h"
#include "io/CsvEdgeListReader.h"
#include "model/Exceptions.h"

// The first byte chooses the delimiter (bit 0: tab) and the directed setting
// (bit 1); the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return -1;
  auto file = fuzzInputStream(data + 1, size - 1);
  try {
    CsvEdgeListReader reader(file.get(), "fuzz.csv", data[0] & 1 ? '\t' : ',', (data[0] & 2) != 0);
    reader.readAll();
    auto network = reader.take();
    // Every vertex is named by a line, and every line is within the vertex table.
    if (network->vertexCount < 1 || network->lineCount < 1 ||
        network->labels->count() != network->vertexCount + 1)
      __builtin_trap();
    for (int k : network->allLines()) {
      const Line& l = network->line(k);
      if (l.from < 1 || l.from > network->vertexCount || l.to < 1 || l.to > network->vertexCount)
        __builtin_trap();
    }
    long incidences = 0;
    for (int v = 1; v <= network->vertexCount; ++v)
      for (int line : network->incidentLines(v)) incidences += line > 0;
    if (incidences != 2L * network->lineCount) __builtin_trap();
  } catch (const ZarnException&) {
  }
  return 0;
}
