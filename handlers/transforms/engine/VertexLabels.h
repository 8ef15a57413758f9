#pragma once
#include "model/Network.h"

// Label of vertex v, or the empty string when the network has no label pool
// (networks built by handlers, such as the random network, have none).
inline const char* labelOrEmpty(const Network& network, int v) {
  return network.labels ? network.vertexLabel(v) : "";
}
