#include "handlers/layout/CpuRepulsion.h"

#include <cstddef>
#include <vector>

#include "handlers/layout/KdTree.h"

void CpuRepulsion::computeRepulsion(const KdTree& tree, const float* positions, float* displacements, int n,
                                    float r) {
  if (n == 0) return;
  const std::vector<KdNode>& nodes = tree.nodes();
  for (int k = 1; k != 0;) {
    const KdNode& nd = nodes[static_cast<size_t>(k) - 1];
    if (nd.left != 0) {
      k = nd.left;
      continue;
    }
    for (int b = 0; b < nd.count; ++b)
      tree.repulsion(nd.bucket[b], positions, r, displacements + 3 * static_cast<size_t>(nd.bucket[b]));
    k = nd.next;
  }
}
