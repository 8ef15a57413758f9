/*
 * Splits the walk-order points over threads, at least 512 per range; each range writes only its
 * own points' displacements.
 */
#include "handlers/layout/engine/CpuRepulsion.h"

#include "handlers/layout/engine/KdTree.h"
#include "handlers/layout/engine/ParallelRanges.h"

namespace {

constexpr int kMinThreadRange = 512;

}  // namespace

void CpuRepulsion::computeRepulsion(const KdTree& tree, const float* positions, float* displacements, int n,
                                    float r) {
  forRanges(n, layoutThreads(threads_), kMinThreadRange,
            [&](int first, int last) { tree.repulsion(positions, r, displacements, first, last); });
}
