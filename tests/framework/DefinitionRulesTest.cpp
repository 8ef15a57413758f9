/*
 * Tests the DefinitionRules checks: isWholeDouble and isWholeInteger decide whether an entire wide
 * string parses as a number, and the per-panel accept functions combine those checks with range
 * rules. Each test walks a table of inputs and expected verdicts, labelling rows by their text or
 * index so a failure names its row.
 */
#include <gtest/gtest.h>

#include "framework/DefinitionRules.h"

// A leading space is accepted but a trailing one is not, so the text must be consumed to its end;
// "1e3" is a double but not an integer, and 2147483648 is a valid double that overflows int and is
// refused as an integer.
TEST(DefinitionRules, WholeNumberTexts) {
  struct Row {
    const wchar_t* text;
    bool isDouble;
    bool isInteger;
  } rows[] = {
      {L"1.5", true, false},       {L"-1.000000", true, false},  {L"1e3", true, false},
      {L"100", true, true},        {L"-7", true, true},          {L"+4", true, true},
      {L" 12", true, true},        {L"12 ", false, false},       {L"", false, false},
      {L"abc", false, false},      {L"1.5x", false, false},      {L" ", false, false},
      {L"2147483647", true, true}, {L"2147483648", true, false}, {L"-2147483649", true, false},
  };
  for (const Row& row : rows) {
    // The wide text is narrowed character by character just for the trace label.
    SCOPED_TRACE(testing::Message() << "text '" << std::string(row.text, row.text + wcslen(row.text)) << "'");
    EXPECT_EQ(isWholeDouble(row.text), row.isDouble);
    EXPECT_EQ(isWholeInteger(row.text), row.isInteger);
  }
  double d = 0;
  int i = 0;
  // The optional out parameter receives the parsed value when the check succeeds.
  ASSERT_TRUE(isWholeDouble(L"0.25", &d));
  EXPECT_EQ(d, 0.25);
  ASSERT_TRUE(isWholeInteger(L"-12", &i));
  EXPECT_EQ(i, -12);
}

// The rows show the rules: min strictly below max, the initial value within min to max (-0.5 under
// 0 and 1.5 over 1 both fail), steps a whole integer from 1 to 1000000, and "nan" refused as min.
TEST(DefinitionRules, DoubleSlider) {
  struct Row {
    const wchar_t *min, *max, *initial, *steps;
    bool accepted;
  } rows[] = {
      {L"-1.000000", L"1.000000", L"0.000000", L"100", true},
      {L"-1.000000", L"1.000000", L"1.5", L"100", false},
      {L"-1.000000", L"1.000000", L"abc", L"100", false},
      {L"-1.000000", L"1.000000", L"", L"100", false},
      {L"-1", L"1", L"0", L"-1", false},
      {L"-1", L"1", L"0", L"1000000", true},
      {L"-1", L"1", L"0", L"1000001", false},
      {L"-1", L"1", L"0", L"0", false},
      {L"-1", L"1", L"0", L"1", true},
      {L"2", L"2", L"2", L"10", false},
      {L"2", L"1", L"1.5", L"10", false},
      {L"0", L"1", L"-0.5", L"10", false},
      {L"0", L"1", L"0.5", L"1.5", false},
      {L"nan", L"1", L"0.5", L"10", false},
  };
  for (const Row& row : rows) {
    // Pointer difference gives the row's index for the trace.
    SCOPED_TRACE(&row - rows);
    EXPECT_EQ(acceptsDoubleSlider(row.min, row.max, row.initial, row.steps), row.accepted);
    // doubleSliderProblem returns empty text exactly when the values are accepted, and otherwise a
    // message naming the first rule broken.
    EXPECT_EQ(doubleSliderProblem(row.min, row.max, row.initial, row.steps).empty(), row.accepted);
  }
  EXPECT_EQ(doubleSliderProblem(L"-1", L"1", L"0", L"0"), L"Steps must be a whole number from 1 to 1000000.");
  EXPECT_EQ(doubleSliderProblem(L"2", L"2", L"2", L"10"), L"Min. value must be below Max. value.");
}

// Depth must be an integer from 2 to 20 and the selected node any integer, including -1; "5.0"
// fails because it is not an integer text.
TEST(DefinitionRules, HierarchyEditor) {
  struct Row {
    const wchar_t *depth, *selected;
    bool accepted;
  } rows[] = {
      {L"5", L"-1", true},   {L"2", L"-1", true}, {L"20", L"7", true}, {L"1", L"-1", false},
      {L"21", L"-1", false}, {L"5", L"", false},  {L"5", L"x", false}, {L"5.0", L"-1", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(&row - rows);
    EXPECT_EQ(acceptsHierarchyEditor(row.depth, row.selected), row.accepted);
  }
}

// Remove options 0, 1 and 3 need no sub-option, option 2 needs one, and option 4 is refused; sort
// options 0 and 1 pass, and loader type 0 is refused.
TEST(DefinitionRules, ChoicePanels) {
  EXPECT_FALSE(acceptsRemoveFromNetwork(-1, -1));
  EXPECT_TRUE(acceptsRemoveFromNetwork(0, -1));
  EXPECT_TRUE(acceptsRemoveFromNetwork(1, -1));
  EXPECT_FALSE(acceptsRemoveFromNetwork(2, -1));
  EXPECT_TRUE(acceptsRemoveFromNetwork(2, 4));
  EXPECT_TRUE(acceptsRemoveFromNetwork(3, -1));
  EXPECT_FALSE(acceptsRemoveFromNetwork(4, 0));
  EXPECT_FALSE(acceptsSortLines(-1));
  EXPECT_TRUE(acceptsSortLines(0));
  EXPECT_TRUE(acceptsSortLines(1));
  EXPECT_FALSE(acceptsStructureLoader(0));
  EXPECT_TRUE(acceptsStructureLoader(13));
}

// Iterations must be at least 1, the KD and display counts at least 0, and the size limit from 0
// to 1000, all as whole integers.
TEST(DefinitionRules, SpringEmbedder) {
  struct Row {
    const wchar_t *iterations, *kd, *disp, *limit;
    bool accepted;
  } rows[] = {
      {L"500", L"4", L"50", L"50", true},    {L"1", L"0", L"0", L"0", true},
      {L"0", L"4", L"50", L"50", false},     {L"500", L"-1", L"50", L"50", false},
      {L"500", L"4", L"-1", L"50", false},   {L"500", L"4", L"50", L"1000", true},
      {L"500", L"4", L"50", L"1001", false}, {L"500", L"4", L"50", L"-1", false},
      {L"500", L"4.5", L"50", L"50", false}, {L"", L"4", L"50", L"50", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(&row - rows);
    EXPECT_EQ(acceptsSpringEmbedder(row.iterations, row.kd, row.disp, row.limit), row.accepted);
  }
}
