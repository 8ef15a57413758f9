#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/TempDir.h"

namespace fs = std::filesystem;

namespace {

const std::string kGoldenDir = ZARNEX_TEST_DATA "/golden/examples";

std::set<std::string> outputNames(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("out-", 0) == 0) names.insert(name);
  }
  return names;
}

}  // namespace

// Every shipped plan writes the same bytes as the committed golden files. After an intended change
// of an output, run the plans in examples/ and copy their out-* files into tests/data/golden/examples.
TEST(ExampleOutputs, MatchGoldenFiles) {
  TempDir dir;
  for (const auto& entry : fs::directory_iterator(ZARNEX_SOURCE_DIR "/examples"))
    if (entry.path().filename().string().rfind("out-", 0) != 0) fs::copy(entry.path(), dir.root());
  for (const auto& entry : fs::directory_iterator(dir.root())) {
    if (entry.path().extension() != ".xap") continue;
    const std::string command = "cd '" + dir.root() + "' && '" ZARNEX_RUN "' '" +
                                entry.path().filename().string() + "' > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << entry.path().filename().string();
  }
  const std::set<std::string> written = outputNames(dir.root());
  EXPECT_EQ(written, outputNames(kGoldenDir));
  for (const std::string& name : written) {
    SCOPED_TRACE(name);
    EXPECT_EQ(readWholeFile(dir.path(name)), readWholeFile(kGoldenDir + "/" + name));
  }
}
