/*
 * Reads the input as a network file and checks what comes back: each line's ends lie in
 * 1..vertexCount, and the vertices' incidence lists together hold every line twice. The reader's
 * own exception types count as rejected input.
 */
#include <cstdint>

#include "fuzz/StructureFuzzInput.h"
#include "io/NetworkReader.h"
#include "model/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Inputs that declare an oversized count are skipped; returning -1 keeps them out of the
  // libFuzzer corpus.
  if (declaresHugeCount(data, size)) return -1;
  auto file = fuzzInputStream(data, size);
  try {
    auto network = NetworkReader(file.get()).read();
    // Every line must be within the vertex table and reachable from both ends.
    for (int i = 1; i <= network->lines.last(); ++i) {
      const Line& l = network->lines.record(i);
      if (l.from < 1 || l.from > network->vertexCount || l.to < 1 || l.to > network->vertexCount)
        __builtin_trap();
    }
    long incidences = 0;
    for (int v = 1; v <= network->vertexCount; ++v)
      for (int line : network->incidentLines(v)) incidences += line > 0;
    // A line sits in the list of each of its two ends, and only positive entries are counted, so
    // the total must be exactly twice the line count.
    if (incidences != 2L * network->lineCount) __builtin_trap();
  } catch (const ZarnException&) {
  } catch (const VectorException&) {
  } catch (const StringPoolException&) {
  }
  return 0;
}
