#pragma once
#include "framework/HandlerDescription.h"

// The description of a test handler type: no creator, no catalogue texts,
// no panel, no keys and no pins (the test handler declares its own).
template <int type, HandlerKind kind = HandlerKind::ALGORITHM>
const HandlerDescription& testDescription() {
  static const HandlerDescription description{type, nullptr, kind, L"", L"", L"", DefinitionPanel::BLANK,
                                              {},   {},      {}};
  return description;
}
