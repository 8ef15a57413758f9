#pragma once
// A progress listener that keeps every report.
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
