#include "handlers/layout/engine/CpuRepulsion.h"

#include "handlers/layout/engine/KdTree.h"

void CpuRepulsion::computeRepulsion(const KdTree& tree, const float* positions, float* displacements, int,
                                    float r) {
  tree.repulsion(positions, r, displacements);
}
