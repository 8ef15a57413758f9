#include "handlers/layout/CpuRepulsion.h"

#include <cstddef>

#include "handlers/layout/KdTree.h"

void CpuRepulsion::computeRepulsion(const KdTree& tree, const float* positions, float* displacements, int n,
                                    float r) {
  for (int i = 0; i < n; ++i) tree.repulsion(i, positions, r, displacements + 3 * static_cast<size_t>(i));
}
