/*
 * Builds networks without lines that carry vertex data over from a source network. The data goes
 * either to every vertex as it is numbered or to a renumbered subset of the vertices.
 */
#include "handlers/transforms/engine/NetworkShape.h"

namespace {
template <typename T>
void cloneInto(const std::unique_ptr<T>& source, std::unique_ptr<T>& target) {
  // A vector missing from the source stays missing in the copy; the result of clone is cast back
  // to the pointer's type.
  if (source) target.reset(static_cast<T*>(source->clone()));
}

void copyElement(const std::unique_ptr<VectorFloat>& source, int v, std::unique_ptr<VectorFloat>& target,
                 int targetV) {
  // Copies only when both networks hold the vector.
  if (source && target) (*target)[targetV] = (*source)[v];
}
}  // namespace

std::unique_ptr<Network> emptyNetworkLike(const Network& source) {
  auto network = std::make_unique<Network>(source.vertexCount);
  network->twoMode = source.twoMode;
  network->firstModeCount = source.firstModeCount;
  network->secondModeCount = source.vertexCount - source.firstModeCount;
  cloneInto(source.x, network->x);
  cloneInto(source.y, network->y);
  cloneInto(source.z, network->z);
  cloneInto(source.vertexSize, network->vertexSize);
  cloneInto(source.labels, network->labels);
  return network;
}

std::unique_ptr<Network> vertexSubset(const Network& source, const std::vector<int>& newNumber, int count) {
  auto network = std::make_unique<Network>(count);
  // The label pool gets count + 1 entries to take vertex numbers 1..count; newNumber needs
  // vertexCount + 1 entries.
  if (source.labels) network->labels = std::make_unique<StringPool>(count + 1);
  for (int v = 1; v <= source.vertexCount; ++v) {
    const int target = newNumber[static_cast<size_t>(v)];
    if (target == 0) continue;
    // Coordinates and sizes reach the subset only where the new network already holds those
    // vectors, because copyElement skips a missing target.
    copyElement(source.x, v, network->x, target);
    copyElement(source.y, v, network->y, target);
    copyElement(source.z, v, network->z, target);
    copyElement(source.vertexSize, v, network->vertexSize, target);
    if (source.labels) network->labels->assign(target, source.vertexLabel(v));
  }
  return network;
}
