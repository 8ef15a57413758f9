/*
 * Filters run-log messages by their leading text; checking_ and held_ carry the state of one
 * static check across calls.
 */
#include "cli/QuietLog.h"

namespace {

bool startsWith(const std::wstring& text, const wchar_t* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::wstring QuietLog::pass(const std::wstring& message) {
  if (startsWith(message, L"Static check...")) {
    checking_ = true;
    held_.clear();
    return std::wstring();
  }
  if (checking_) {
    if (startsWith(message, L"Static check failed!")) {
      checking_ = false;
      return std::move(held_) + message;
    }
    // The handlers start only once the check has passed, so the held check messages are dropped
    // unprinted.
    if (startsWith(message, L"Initializing handlers...")) {
      checking_ = false;
      held_.clear();
    } else {
      held_ += message;
    }
    return std::wstring();
  }
  if (startsWith(message, L"Execution error") || startsWith(message, L"Analysis terminated by"))
    return message;
  return std::wstring();
}
