/*
 * Remembers the plan that wrote last; text from no plan resets it.
 */
#include "plan/OutputBlocks.h"

std::wstring OutputBlocks::heading(const void* plan, const std::wstring& name) {
  const bool same = plan == last_;
  last_ = plan;
  if (same || !plan) return std::wstring();
  return L"[" + name + L"]\n";
}
