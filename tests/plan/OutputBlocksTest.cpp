/*
 * Checks that OutputBlocks::heading returns a bracketed name only when a line's plan differs from
 * the previous line's plan, and returns nothing for a line with a null plan.
 */
#include "plan/OutputBlocks.h"

#include <gtest/gtest.h>

#include <string>

#include "model/TextConversion.h"

// Lines of two plans interleaved, and a line of no plan between them.
TEST(OutputBlocks, AHeadingOpensEachBlockOfOnePlansLines) {
  // Two distinct objects give two distinct plan pointers, and only their addresses are used, so a
  // line of no plan ends the current block and plan a gets a new heading after it.
  const int a = 0, b = 0;
  const struct {
    const void* plan;
    const wchar_t* name;
    const char* heading;
  } rows[] = {
      {&a, L"karate.xap", "[karate.xap]\n"}, {&a, L"karate.xap", ""}, {&b, L"lesmis.xap", "[lesmis.xap]\n"},
      {&a, L"karate.xap", "[karate.xap]\n"}, {nullptr, L"", ""},      {&a, L"karate.xap", "[karate.xap]\n"},
  };
  OutputBlocks blocks;
  int line = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(line++);
    EXPECT_EQ(toNarrow(blocks.heading(row.plan, row.name)), row.heading);
  }
}
