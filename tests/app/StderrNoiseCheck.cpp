// The window tests fail on GTK critical warnings and wx assertions written to
// standard error while they ran: standard error goes to a file for the run,
// is copied back at its end and searched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/TempDir.h"

namespace {

class StderrNoiseCheck : public ::testing::Environment {
 public:
  void SetUp() override {
    std::fflush(stderr);
    saved_ = dup(2);
    if (FILE* file = std::fopen(dir_.path("stderr").c_str(), "w")) {
      dup2(fileno(file), 2);
      std::fclose(file);
    }
  }
  void TearDown() override {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, 2);
      close(saved_);
    }
    std::ifstream in(dir_.path("stderr"));
    std::string line;
    int noise = 0;
    while (std::getline(in, line)) {
      std::fprintf(stderr, "%s\n", line.c_str());
      if (line.find("Gtk-CRITICAL") != std::string::npos || line.find("wx assertion") != std::string::npos)
        ++noise;
    }
    EXPECT_EQ(noise, 0) << "GTK critical warnings or wx assertions on standard error (above)";
  }

 private:
  TempDir dir_;
  int saved_ = -1;
};

[[maybe_unused]] ::testing::Environment* const kNoiseCheck =
    ::testing::AddGlobalTestEnvironment(new StderrNoiseCheck);

}  // namespace
