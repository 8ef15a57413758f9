#include "cli/ConsolePlan.h"

#include <cstdio>

#include "model/TextConversion.h"

void ConsolePlan::log(const std::wstring& message) {
  if (message.rfind(L"Performing Analysis:", 0) == 0) completed_ = false;
  if (message.rfind(L"Analysis completed in ", 0) == 0) completed_ = true;
  std::fputs(toNarrow(message).c_str(), stdout);
  std::fflush(stdout);
}

void ConsolePlan::warn(const std::wstring& line) { std::fputs(toNarrow(line).c_str(), stderr); }
