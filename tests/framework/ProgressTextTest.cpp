/*
 * Tests the progress text helpers. groupedCount puts a comma before every three digits, including
 * for negative counts. clockText truncates to whole seconds, treats negative times as zero, and
 * adds an hour field from 3600 seconds. progressLine brackets a non-empty description and shows
 * the fraction as a percentage. Time left is elapsed * (1 - f) / f, for example 10 * 0.75 / 0.25 =
 * 30 s. It is left out when the fraction is 0. A fraction above 1 shows as 100% with 0:00 left.
 * With no fraction, no percentage is shown.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/ProgressText.h"
#include "model/TextConversion.h"

TEST(ProgressText, CountsAndClocks) {
  const struct {
    long long count;
    const wchar_t* grouped;
  } counts[] = {
      {0, L"0"},         {999, L"999"}, {1000, L"1,000"}, {993230, L"993,230"}, {1234567, L"1,234,567"},
      {-1000, L"-1,000"}};
  for (const auto& row : counts) {
    SCOPED_TRACE(row.count);
    EXPECT_EQ(groupedCount(row.count), row.grouped);
  }
  const struct {
    double seconds;
    const wchar_t* text;
  } clocks[] = {{0.0, L"0:00"},     {-3.0, L"0:00"},      {9.9, L"0:09"},        {75.0, L"1:15"},
                {3599.0, L"59:59"}, {3600.0, L"1:00:00"}, {86399.0, L"23:59:59"}};
  for (const auto& row : clocks) {
    SCOPED_TRACE(row.seconds);
    EXPECT_EQ(clockText(row.seconds), row.text);
  }
  EXPECT_EQ(progressText(L"Link clustering", 412000, 993229, L"merges"),
            L"Link clustering: 412,000 of 993,229 merges");
}

TEST(ProgressText, LineShowsFractionElapsedAndTimeLeft) {
  const struct {
    const wchar_t* description;
    std::optional<double> fraction;
    double elapsed;
    const wchar_t* line;
  } rows[] = {
      {L"links", 0.25, 10.0, L"[links] work  25%  0:10 elapsed  0:30 left"},
      {L"", 0.5, 61.0, L"work  50%  1:01 elapsed  1:01 left"},
      {L"links", 0.0, 3.0, L"[links] work  0%  0:03 elapsed"},
      {L"links", 1.5, 3.0, L"[links] work  100%  0:03 elapsed  0:00 left"},
      {L"links", std::nullopt, 3.0, L"[links] work  0:03 elapsed"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(toNarrow(row.line));
    EXPECT_EQ(progressLine(row.description, L"work", row.fraction, row.elapsed), row.line);
  }
}
