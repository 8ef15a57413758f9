// A structure file read in many slices gives the object and the error of one
// uninterrupted reading, and the bytes read rise to the file's size.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "io/StructureFileReader.h"
#include "io/StructureReader.h"
#include "model/TextConversion.h"
#include "tests/TempDir.h"
#include "tests/io/StructureText.h"
#include "tests/io/TestSupport.h"

namespace {

// The object's text form, or the error's text.
std::string outcome(const std::function<std::unique_ptr<ZarnObject>()>& read) {
  std::string text;
  // Wrapping read in thrownText turns both a returned object and a thrown error into one string
  // that the two ways of reading can be compared on.
  const std::string error = thrownText([&] {
    auto object = read();
    if (!object)
      text = "null";
    else if (auto* network = dynamic_cast<Network*>(object.get()))
      text = describe(*network);
    else
      text = describe(dynamic_cast<npVectorBase&>(*object));
  });
  // thrownText gives "(no exception)" only when read returned, and only then does the object's
  // text stand.
  return error == "(no exception)" ? text : "error: " + error;
}

// "*Elements n" then n values cycling 0 to 16; at 30000 lines the file is long enough to need
// several slices.
std::string partitionText(int n) {
  std::string text = "*Elements " + std::to_string(n) + "\n";
  for (int i = 0; i < n; ++i) text += std::to_string(i % 17) + "\n";
  return text;
}

TEST(SlicedReading, SlicesGiveTheObjectAndTheErrorOfOneReading) {
  std::string badLine = manyLinesNetworkText(500, 20000);
  badLine.insert(badLine.size() - 300, "1 x\n");
  std::string secondHeader = partitionText(30000) + "*Elements 2\n";
  const struct {
    const char* name;
    std::string text;
    bool fails;
  } cases[] = {
      {"lines.net", manyLinesNetworkText(500, 30000), false},
      {"part.clu", partitionText(30000), false},
      {"short.NET", "*Vertices 2\n*Edges\n1 2", false},
      {"bad.net", badLine, true},
      {"second.clu", secondHeader, true},
      {"missing.net", "", false},
      {"missing.vec", "", false},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string missing = "missing";
    const std::string path =
        std::string(c.name).rfind(missing, 0) == 0 ? dir.path(c.name) : dir.write(c.name, c.text);
    const std::string whole = outcome([&] { return readStructure(toWide(path)); });
    EXPECT_EQ(whole.rfind("error: ", 0) == 0, c.fails) << whole;

    StructureFileReader reader(toWide(path));
    int slices = 0;
    uint64_t before = 0;
    const std::string sliced = outcome([&] {
      for (bool ended = false; !ended; ++slices) {
        // With a zero time budget per slice, slices counts the calls readSlice needs before it
        // reports the end. bytesRead must never fall between calls.
        ended = reader.readSlice(std::chrono::nanoseconds(0));
        EXPECT_GE(reader.bytesRead(), before);
        before = reader.bytesRead();
      }
      return reader.take();
    });
    EXPECT_EQ(sliced, whole);
    // Only texts over 100000 bytes are required to take more than three slices.
    if (c.text.size() > 100000) {
      EXPECT_GT(slices, 3);
    }
    // A reading that ends without error has consumed every byte; for a missing file both sizes
    // equal the empty text's 0.
    if (!c.fails) {
      EXPECT_EQ(reader.bytesRead(), reader.fileSize());
      EXPECT_EQ(reader.fileSize(), c.text.size());
    }
  }
}

}  // namespace
