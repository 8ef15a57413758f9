#pragma once

// What a handler type does in a plan. It equals the catalogue group of the
// type, except for the hierarchy viewers (conversions, shown in group 4).
enum class HandlerKind {
  SOURCE_OR_SINK = 0,  // loader, saver, user vector, random network
  ALGORITHM = 1,       // algorithms and network operations
  CONVERSION = 2,      // structure conversions and the hierarchy viewers
  PARAMETER = 3,       // parameter sources
  EDITOR = 4,          // the network editor
};
