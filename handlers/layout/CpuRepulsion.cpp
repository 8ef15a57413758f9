/*
 * Computes repulsion on the host with the k-d tree's own walk, passing r straight on.
 */
#include "handlers/layout/CpuRepulsion.h"

#include "handlers/layout/KdTree.h"

void CpuRepulsion::computeRepulsion(const KdTree& tree, const float* positions, float* displacements, int,
                                    float r) {
  tree.repulsion(positions, r, displacements);
}
