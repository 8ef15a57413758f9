#include <cstdint>

#include "fuzz/StructureFuzzInput.h"
#include "io/ElementReader.h"
#include "model/Exceptions.h"

// The first byte chooses the file name's extension, the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || declaresHugeCount(data + 1, size - 1)) return -1;
  static const wchar_t* const extensions[] = {L".CLU", L".PER", L".CLS", L".HIE", L".VEC", L".HTR"};
  auto file = fuzzInputStream(data + 1, size - 1);
  try {
    auto vector = ElementReader(file.get(), extensions[data[0] % 6]).read();
    if (vector)
      for (int i = 1; i <= vector->size(); ++i) vector->elementToString(i);
  } catch (const ZarnException&) {
  }
  return 0;
}
