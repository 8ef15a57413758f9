/*
 * Builds an empty network that copies only the vertex count and the two-mode sizes of a source
 * network.
 */
#include "handlers/transforms/NetworkShape.h"

std::unique_ptr<Network> emptyNetworkLike(const Network& source) {
  auto network = std::make_unique<Network>(source.vertexCount);
  network->twoMode = source.twoMode;
  network->firstModeCount = source.firstModeCount;
  network->secondModeCount = source.vertexCount - source.firstModeCount;
  return network;
}
