#pragma once
#include <memory>

#include "model/Network.h"
#include "model/TypedVectors.h"

// One entry per edge, in line order (arcs skipped): the label of the edge's
// lower-numbered end, "-", and the label of its higher-numbered end.
std::unique_ptr<VectorString> lineLabelsFromEndings(const Network& network);
