#pragma once
#include <memory>

#include "model/Network.h"

// A copy of `source` (vertices with their labels, coordinates and sizes, and
// the two-mode description) whose lines are added in ascending, or descending, order of
// (from, to, kind, relation).
std::unique_ptr<Network> sortedLinesCopy(const Network& source, bool descending);
