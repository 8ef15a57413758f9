#pragma once
#include <memory>

#include "model/Network.h"

// A copy of `source` (vertex count and two-mode description, no labels or
// coordinates) whose lines are added in ascending, or descending, order of
// (from, to, kind, relation).
std::unique_ptr<Network> sortedLinesCopy(const Network& source, bool descending);
