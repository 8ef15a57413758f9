#pragma once
// A progress listener that keeps every report.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/ProgressReporter.h"

class RecordingProgress : public ProgressReporter {
 public:
  struct Report {
    const ZarnHandler* handler;
    std::wstring text;
    std::optional<double> fraction;
  };

  void report(const ZarnHandler& handler, const std::wstring& text, std::optional<double> fraction) override {
    reports.push_back({&handler, text, fraction});
  }

  std::vector<Report> reports;
};

// Every report is the handler's, begins with prefix and has a fraction that
// rises and stays below 1.
inline void expectRisingProgress(const RecordingProgress& progress, const ZarnHandler& handler,
                                 const std::wstring& prefix) {
  double before = 0.0;
  for (const auto& report : progress.reports) {
    SCOPED_TRACE(std::string(report.text.begin(), report.text.end()));
    EXPECT_EQ(report.handler, &handler);
    EXPECT_EQ(report.text.rfind(prefix, 0), 0u);
    ASSERT_TRUE(report.fraction.has_value());
    EXPECT_GT(*report.fraction, before);
    EXPECT_LT(*report.fraction, 1.0);
    before = *report.fraction;
  }
}
