/*
 * Builds a pyramid of ever smaller networks for multilevel layout and carries positions back down
 * it. coarsen grows centres breadth first: each unvisited vertex taken from the queue becomes a
 * centre, absorbs its neighbours and queues the unvisited vertices two steps away. Centres two
 * steps apart are joined in the coarse network. prolong copies coarse positions onto the fine
 * vertices, and smooth then averages them over neighbours, so per level they run in that order.
 */
#include "handlers/layout/engine/Coarsening.h"

#include <deque>
#include <utility>

namespace {

// Sweeps of neighbour averaging in smooth.
constexpr int kSmoothingPasses = 5;

}  // namespace

CoarseLevel coarsen(Network& fine) {
  const int n = fine.vertexCount;
  CoarseLevel level;
  level.fine = &fine;
  level.state.assign(static_cast<size_t>(n) + 1, CoarseLevel::UNVISITED);
  level.coarseVertex.assign(static_cast<size_t>(n) + 1, 0);
  level.centre.assign(static_cast<size_t>(n) + 1, 0);
  // Coarse vertices are numbered from 1, so entry 0 is a placeholder.
  level.fineCentre.assign(1, 0);

  // A path g - b - w is a triple of vertices: parallel lines do not repeat it.
  std::vector<int> seenFromCentre(static_cast<size_t>(n) + 1, 0);
  std::vector<int> seenFromNeighbour(static_cast<size_t>(n) + 1, 0);
  int neighbourStamp = 0;
  std::vector<std::pair<int, int>> pairs;
  std::deque<int> queue;
  int count = 0;
  for (int i = 1; i <= n; ++i) {
    if (level.state[i] != CoarseLevel::UNVISITED) continue;
    queue.push_back(i);
    while (!queue.empty()) {
      const int g = queue.front();
      queue.pop_front();
      // A vertex can be queued more than once, or absorbed after being queued; such entries are
      // skipped here.
      if (level.state[g] != CoarseLevel::UNVISITED) continue;
      ++count;
      level.state[g] = CoarseLevel::CENTRE;
      level.coarseVertex[g] = count;
      level.centre[g] = g;
      level.fineCentre.push_back(g);
      for (int line : fine.incidentLines(g)) {
        const int b = fine.opposite(line, g);
        // A neighbour already absorbed by an earlier centre is taken over by g.
        level.state[b] = CoarseLevel::ABSORBED;
        level.coarseVertex[b] = count;
        level.centre[b] = g;
      }
      for (int line : fine.incidentLines(g)) {
        const int b = fine.opposite(line, g);
        // Stamping with g, which is at least 1, skips b when parallel lines reach it again from
        // the same centre.
        if (seenFromCentre[b] == g) continue;
        seenFromCentre[b] = g;
        // A fresh stamp for each b, so each far vertex is looked at once per b.
        ++neighbourStamp;
        for (int far : fine.incidentLines(b)) {
          const int w = fine.opposite(far, b);
          if (w == g || seenFromNeighbour[w] == neighbourStamp) continue;
          seenFromNeighbour[w] = neighbourStamp;
          // Unvisited far vertices are queued as candidate centres. A far vertex that is already a
          // centre gives a coarse line between the two coarse vertices, and absorbed ones are
          // ignored.
          if (level.state[w] == CoarseLevel::UNVISITED)
            queue.push_back(w);
          else if (level.state[w] == CoarseLevel::CENTRE)
            pairs.emplace_back(g, w);
        }
      }
    }
  }

  level.coarse = std::make_unique<Network>(count);
  for (const auto& [g, w] : pairs)
    level.coarse->addLine(level.coarseVertex[g], level.coarseVertex[w], LINE_EDGE, 0, 1.0);
  return level;
}

std::vector<CoarseLevel> buildPyramid(Network& network, int limit) {
  std::vector<CoarseLevel> pyramid;
  Network* current = &network;
  while (current->vertexCount > limit) {
    CoarseLevel level = coarsen(*current);
    // A step that does not shrink the network is dropped and ends the pyramid.
    if (level.coarse->vertexCount >= current->vertexCount) break;
    pyramid.push_back(std::move(level));
    current = pyramid.back().coarse.get();
  }
  return pyramid;
}

void prolong(CoarseLevel& level) {
  Network& fine = *level.fine;
  const Network& coarse = *level.coarse;
  for (int i = 1; i <= fine.vertexCount; ++i) {
    const int c = level.coarseVertex[i];
    // Each absorbed vertex lands on its centre's coarse position.
    fine.x->raw()[i] = coarse.x->raw()[c];
    fine.y->raw()[i] = coarse.y->raw()[c];
    fine.z->raw()[i] = coarse.z->raw()[c];
  }
}

void smooth(CoarseLevel& level) {
  Network& fine = *level.fine;
  float* x = fine.x->raw();
  float* y = fine.y->raw();
  float* z = fine.z->raw();
  for (int pass = 0; pass < kSmoothingPasses; ++pass) {
    for (int i = 1; i <= fine.vertexCount; ++i) {
      double sx = 0.0, sy = 0.0, sz = 0.0;
      int ends = 0;
      for (int line : fine.incidentLines(i)) {
        const int far = fine.opposite(line, i);
        sx += x[far];
        sy += y[far];
        sz += z[far];
        ++ends;
      }
      // Isolated vertices keep their position.
      if (ends == 0) continue;
      // Positions are updated in place, so later vertices in the same pass already see the new
      // values. A neighbour joined by parallel lines counts once per line in the mean.
      x[i] = static_cast<float>(sx / ends);
      y[i] = static_cast<float>(sy / ends);
      z[i] = static_cast<float>(sz / ends);
    }
  }
}
