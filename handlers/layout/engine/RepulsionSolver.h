#pragma once

class KdTree;

// Computes the repulsive displacements of one layout stage from its KD tree.
// Positions hold 4 floats per point, displacements 3.
class RepulsionSolver {
 public:
  virtual ~RepulsionSolver() = default;

  // A stage over n points starts; tree and positions are its arrays.
  virtual void beginStage(const KdTree& tree, const float* positions, int n) = 0;
  // The tree was rebuilt since the last call.
  virtual void treeRebuilt(const KdTree& tree) = 0;
  // Sets the displacement of every point to its repulsion with factor r.
  virtual void computeRepulsion(const KdTree& tree, const float* positions, float* displacements, int n,
                                float r) = 0;
  // The stage's arrays are about to be freed.
  virtual void endStage() = 0;
};
