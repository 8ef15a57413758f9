#pragma once
#include "framework/HandlerDescription.h"

// The description of a bench's handler type: the pins are declared by hand.
template <int type>
const HandlerDescription& benchDescription() {
  static const HandlerDescription description{
      type, nullptr, HandlerKind::ALGORITHM, L"", L"", L"", DefinitionPanel::BLANK, {}, {}, {}};
  return description;
}
