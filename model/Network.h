#pragma once
#include <memory>

#include "model/Graph.h"
#include "model/StringPool.h"
#include "model/TypedVectors.h"

// A graph with vertex coordinates, sizes and labels (all null until set).
class Network : public Graph {
 public:
  explicit Network(int n = -1);
  ~Network() override;

  ZarnObject* createEmpty() const override { return new Network(); }
  ZarnObject* clone() const override;
  void setVertexCount(int n) override;

  // Label of vertex v (narrow text); requires labels.
  const char* vertexLabel(int v) const { return labels->get(v); }
  // Seeds rand() with 10 and draws x, y, z of each vertex in [-25, 24.995].
  void randomizeCoordinates();

  std::unique_ptr<VectorFloat> x, y, z, vertexSize;
  std::unique_ptr<StringPool> labels;
};
