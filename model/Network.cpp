/*
 * Adds coordinate and size vectors to a graph, sized together with the vertex table, deep-copies
 * them in clone, and can scatter coordinates at random.
 */
#include "model/Network.h"

#include <cstdlib>

Network::Network(int n) : Graph(NETWORK, -1) {
  if (n >= 0) Network::setVertexCount(n);
}

Network::~Network() = default;

void Network::setVertexCount(int n) {
  Graph::setVertexCount(n);
  // Fresh vectors drop earlier coordinates and sizes; every vertex gets size 1.
  x.reset(new VectorFloat(n));
  y.reset(new VectorFloat(n));
  z.reset(new VectorFloat(n));
  vertexSize.reset(new VectorFloat(n));
  vertexSize->fill(1.0f);
}

ZarnObject* Network::clone() const {
  auto* copy = new Network(vertexCount);
  copyTopologyTo(*copy);
  auto cloneOf = [](const auto& source, auto& target) {
    using T = typename std::decay_t<decltype(target)>::element_type;
    // A null source leaves the copy's own vector from its constructor, or null for labels.
    if (source) target.reset(static_cast<T*>(source->clone()));
  };
  cloneOf(x, copy->x);
  cloneOf(y, copy->y);
  cloneOf(z, copy->z);
  cloneOf(vertexSize, copy->vertexSize);
  cloneOf(labels, copy->labels);
  return copy;
}

void Network::randomizeCoordinates() {
  // The fixed seed gives the same layout on every call; a draw of 5000 yields 5000 / 200 - 25 = 0.
  std::srand(10);
  for (int v = 1; v <= vertexCount; ++v) {
    x->element(v) = static_cast<float>((std::rand() % 10000) / 200.0 - 25.0);
    y->element(v) = static_cast<float>((std::rand() % 10000) / 200.0 - 25.0);
    z->element(v) = static_cast<float>((std::rand() % 10000) / 200.0 - 25.0);
  }
}
