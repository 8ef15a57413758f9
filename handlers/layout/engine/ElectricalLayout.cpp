/*
 * Runs the multilevel layout as a resumable state machine: the constructor builds the matching
 * pyramid and starts at its coarsest level, and each step() performs one iteration on the running
 * level, starting that level first when needed. A level's positions, force buffers and graph are
 * kept in the tree's spatial order, with slotOf_ mapping level vertex numbers to slots;
 * prolongFrom reads the coarser level's buffers before arrangeSpatially replaces them. Each
 * iteration refreshes the Barnes-Hut tree, computes one unit direction per vertex, moves every
 * vertex by the temperature, then adapts the step. Ending the finest level packs components;
 * finish() stops sooner without packing.
 */
#include "handlers/layout/engine/ElectricalLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "handlers/layout/engine/ComponentPacking.h"
#include "handlers/layout/engine/ParallelRanges.h"
#include "handlers/layout/engine/PivotMds.h"
#include "model/Network.h"

namespace {

constexpr float kNaturalLength = 1.0f;      // K
constexpr float kAttractionShare = 0.2f;    // C
constexpr float kDefaultRepulsion = 10.0f;  // REPULSION that gives the plain law
constexpr float kDefaultTemperature = 10.0f;
// Far groups act through their centre when their box diagonal is below this share
// of their distance.
constexpr float kTheta = 0.8f;
// Start step of the coarsest level as a share of the side of a square of n natural
// lengths' area, and of finer levels in mean edge lengths of the prolonged layout.
constexpr float kCoarsestStepShare = 0.1f;
constexpr float kFineStepEdges = 2.0f;
constexpr unsigned kRandomSeed = 10;
// Members of a prolonged group other than its first lie this far apart (in natural
// lengths, at most) around the group's position.
constexpr float kJitter = 0.001f;
constexpr int kMinThreadLeaves = 64;
// The coarsest level starts from pivot scaling with this many pivots, each vertex
// moved by up to this share of a natural length so that twins part.
constexpr int kPivots = 50;
constexpr float kStartJitter = 0.1f;

// Mixes vertex and axis into a 64-bit value and maps its top 24 bits to [-0.5, 0.5), giving a
// repeatable offset per vertex and axis.
float unitHash(uint32_t v, uint32_t axis) {
  uint64_t z = (static_cast<uint64_t>(v) << 2 | axis) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) / static_cast<float>(1u << 24) - 0.5f;
}

}  // namespace

// The initializers rely on declaration order: graph_ is built before pyramid_ coarsens it, and
// level_ then starts at the coarsest level; a limit below 1 is raised to 1.
ElectricalLayout::ElectricalLayout(Network& input, const LayoutSettings& settings)
    : input_(input),
      settings_(settings),
      graph_(adjacencyOf(input)),
      pyramid_(buildMatchingPyramid(graph_, std::max(1, settings.limitSize))),
      level_(static_cast<int>(pyramid_.size())),
      threads_(layoutThreads(settings.threads)) {}

const AdjacencyGraph& ElectricalLayout::graphOf(int level) const {
  // Level k > 0 is the coarse graph of pyramid entry k - 1.
  return level == 0 ? graph_ : pyramid_[static_cast<size_t>(level - 1)].coarse;
}

bool ElectricalLayout::step(const LayoutForces& forces) {
  if (finished_) return true;
  if (!levelActive_) startLevel();
  const int n = levelGraph_.n;
  // With the default temperature of 10 the displayed temperature equals the step length.
  temperature_ = step_ * forces.temperature / kDefaultTemperature;
  // The rebuild_ flag set by startLevel or resume forces a rebuild, since a new level or
  // renumbering invalidates the tree's point order.
  const bool rebuild = settings_.kdIterations <= 0 || iteration_ % settings_.kdIterations == 0 || rebuild_ ||
                       movedSinceBuild_ > tree_.leafDiagonal();
  if (rebuild) {
    tree_.build(positions_.data(), n, threads_);
    movedSinceBuild_ = 0;
  } else {
    tree_.refit(positions_.data(), threads_);
  }
  movedSinceBuild_ += temperature_;  // every vertex moves by this much below
  rebuild_ = false;
  computeMoves(forces);
  if (level_ == 0) showOnInput();
  ++iteration_;
  // Example: stepFactor 0.05 gives cooling 0.9; 0.3 would give 0.4 and is clamped to 0.5, and 0 is
  // clamped to 0.99.
  const float cooling = std::clamp(1.0f - 2.0f * forces.stepFactor, 0.5f, 0.99f);
  coolDown(cooling);
  const float tolerance = forces.minMaxDisp / 5000.0f;
  // Example: minMaxDisp 1 ends the level once the step has fallen below 1/5000 of the length it
  // started with.
  if (step_ < tolerance * startStep_ || iteration_ >= settings_.maxIterations) return endLevel();
  return false;
}

void ElectricalLayout::startLevel() {
  const int n = graphOf(level_).n;
  // level_ equal to the pyramid size is the coarsest level, which has nothing to prolong from.
  if (level_ == static_cast<int>(pyramid_.size())) {
    coarsestStart(n);
  } else {
    prolongFrom(level_ + 1);
  }
  // Must follow prolongFrom, which still reads levelGraph_, positions_ and slotOf_ of the coarser
  // level.
  arrangeSpatially();
  forces_.assign(3 * static_cast<size_t>(n), 0.0f);
  forceNorms_.assign(static_cast<size_t>(n), 0.0);
  iteration_ = 0;
  // An infinite previous energy makes the first coolDown on the coarsest level count as a clear
  // fall, so the step grows on the first iteration.
  energy_ = HUGE_VAL;
  progress_ = 0;
  rebuild_ = true;
  levelActive_ = true;
}

void ElectricalLayout::coarsestStart(int n) {
  const AdjacencyGraph& graph = graphOf(level_);
  // Example: n = 100 gives side 10 and a start step of 1.
  const float side = std::sqrt(static_cast<float>(std::max(n, 1))) * kNaturalLength;
  if (graph.neighbours.empty()) {
    // The fixed seed makes the random start, and so the whole layout, repeat from run to run; axes
    // beyond settings_.dimensions stay 0.
    std::mt19937 random(kRandomSeed);
    positions_.assign(3 * static_cast<size_t>(n), 0.0f);
    for (int v = 0; v < n; ++v)
      for (int a = 0; a < settings_.dimensions; ++a)
        positions_[3 * static_cast<size_t>(v) + a] = side * static_cast<float>(random() >> 8) / (1u << 24);
  } else {
    positions_ = pivotMdsLayout(graph, settings_.dimensions, kPivots);
    for (int v = 0; v < n; ++v)
      for (int a = 0; a < settings_.dimensions; ++a)
        positions_[3 * static_cast<size_t>(v) + a] +=
            kStartJitter * kNaturalLength * unitHash(static_cast<uint32_t>(v), static_cast<uint32_t>(a));
  }
  step_ = startStep_ = kCoarsestStepShare * side;
}

void ElectricalLayout::prolongFrom(int coarseLevel) {
  const MatchingLevel& level = pyramid_[static_cast<size_t>(coarseLevel - 1)];
  const AdjacencyGraph& fine = graphOf(coarseLevel - 1);
  // Example: 1000 fine and 250 coarse vertices in two dimensions give ratio 4 and scale 2, keeping
  // the density per area.
  const float ratio = static_cast<float>(fine.n) / static_cast<float>(std::max(level.coarse.n, 1));
  const float scale = settings_.dimensions == 3 ? std::cbrt(ratio) : std::sqrt(ratio);
  // Measured on the coarse level while positions_ still holds it in slot order.
  const double coarseEdge = meanEdgeLength(levelGraph_, positions_.data());
  std::vector<float> coarse(positions_.size());
  for (int c = 0; c < level.coarse.n; ++c)
    std::copy_n(&positions_[3 * static_cast<size_t>(slotOf_[static_cast<size_t>(c)])], 3,
                &coarse[3 * static_cast<size_t>(c)]);
  positions_.assign(3 * static_cast<size_t>(fine.n), 0.0f);
  std::vector<char> placed(static_cast<size_t>(level.coarse.n), 0);
  for (int v = 0; v < fine.n; ++v) {
    const int c = level.coarseOf[v];
    const bool first = !placed[c];
    placed[c] = 1;
    for (int a = 0; a < settings_.dimensions; ++a)
      positions_[3 * static_cast<size_t>(v) + a] =
          scale * coarse[3 * static_cast<size_t>(c) + a] +
          (first ? 0.0f : kJitter * kNaturalLength * unitHash(static_cast<uint32_t>(v), a));
  }
  // Runs in place in vertex order, so later vertices average neighbours already moved; isolated
  // vertices keep their position.
  for (int v = 0; v < fine.n; ++v) {
    if (fine.degree(v) == 0) continue;
    float mean[3] = {0, 0, 0};
    for (const int* w = fine.begin(v); w != fine.end(v); ++w)
      for (int a = 0; a < 3; ++a) mean[a] += positions_[3 * static_cast<size_t>(*w) + a];
    for (int a = 0; a < 3; ++a) {
      float& p = positions_[3 * static_cast<size_t>(v) + a];
      p = 0.5f * p + 0.5f * mean[a] / static_cast<float>(fine.degree(v));
    }
  }
  // Example: mean coarse edge 3 and scale 2 give a start step of 12; a level without edge length
  // starts at 2 K.
  step_ = startStep_ = kFineStepEdges * (coarseEdge > 0 ? scale * static_cast<float>(coarseEdge) : kNaturalLength);
}

// Renames the vertices of the starting level in the order of a tree over their
// positions, so that vertices near in the layout, and their neighbours, lie near in
// memory.
void ElectricalLayout::arrangeSpatially() {
  const int n = graphOf(level_).n;
  // Builds the tree over the level's original numbering only to obtain its spatial order; step()
  // rebuilds it after renumbering.
  tree_.build(positions_.data(), n, threads_);
  const std::vector<int>& order = tree_.order();
  levelGraph_ = renumbered(graphOf(level_), order);
  slotOf_.resize(static_cast<size_t>(n));
  std::vector<float> arranged(positions_.size());
  for (int s = 0; s < n; ++s) {
    const int v = order[static_cast<size_t>(s)];
    slotOf_[static_cast<size_t>(v)] = s;
    std::copy_n(&positions_[3 * static_cast<size_t>(v)], 3, &arranged[3 * static_cast<size_t>(s)]);
  }
  positions_ = std::move(arranged);
}

void ElectricalLayout::computeMoves(const LayoutForces& forces) {
  const AdjacencyGraph& graph = levelGraph_;
  // attraction gives the pull C·A·|d|²/K per neighbour, repulsion scales the tree's push by
  // R·K²/10.
  const float attraction = kAttractionShare * forces.attraction / kNaturalLength;
  const float repulsion = kNaturalLength * kNaturalLength * forces.repulsion / kDefaultRepulsion;
  const std::vector<int>& order = tree_.order();
  // Leaves are split over threads; each vertex lies in one leaf, so each writes only its own force
  // entries.
  forRanges(tree_.leafCount(), threads_, kMinThreadLeaves, [&](int first, int last) {
    BarnesHutTree::Interactions scratch;
    float push[3 * BarnesHutTree::kLeafSize];
    for (int l = first; l < last; ++l) {
      tree_.leafRepulsion(l, kTheta, scratch, push);
      for (int e = tree_.leafBegin(l); e < tree_.leafEnd(l); ++e) {
        const int i = order[static_cast<size_t>(e)];
        const float* p = &positions_[3 * static_cast<size_t>(i)];
        const float* own = &push[3 * static_cast<size_t>(e - tree_.leafBegin(l))];
        // Summed in double before normalizing; only the direction is kept and the norm goes to
        // forceNorms_ for the energy.
        double f[3] = {repulsion * own[0], repulsion * own[1], repulsion * own[2]};
        for (const int* w = graph.begin(i); w != graph.end(i); ++w) {
          const float* q = &positions_[3 * static_cast<size_t>(*w)];
          const float d[3] = {p[0] - q[0], p[1] - q[1], p[2] - q[2]};
          const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
          // d points from neighbour to vertex, so subtracting pulls towards the neighbour.
          for (int a = 0; a < 3; ++a) f[a] -= attraction * d[a] * length;
        }
        const double norm = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
        forceNorms_[static_cast<size_t>(i)] = norm;
        for (int a = 0; a < 3; ++a)
          forces_[3 * static_cast<size_t>(i) + a] = norm > 0 ? static_cast<float>(f[a] / norm) : 0.0f;
      }
    }
  });
  // Moves only after all forces are computed, so every force sees the same positions whatever the
  // thread count.
  const float length = temperature_;
  const int dims = settings_.dimensions;
  for (size_t v = 0; v < static_cast<size_t>(graph.n); ++v)
    for (int a = 0; a < dims; ++a) positions_[3 * v + a] += length * forces_[3 * v + a];
}

// Adaptive on the coarsest level, which starts from scratch: the step grows while
// the summed force keeps falling clearly. Finer levels start close to their layout
// and only cool.
void ElectricalLayout::coolDown(float cooling) {
  double energy = 0;
  // The energy is the summed force length over all vertices.
  for (double norm : forceNorms_) energy += norm;
  if (level_ != static_cast<int>(pyramid_.size())) {
    step_ *= cooling;
  } else if (energy >= energy_) {
    step_ *= cooling;
  } else if (energy <= 0.95 * energy_) {
    step_ = 0.99f * step_ / cooling;
  }
  energy_ = energy;
}

bool ElectricalLayout::endLevel() {
  if (level_ == 0) {
    const double edge = meanEdgeLength(levelGraph_, positions_.data());
    packComponents(levelGraph_, positions_.data(),
                   static_cast<float>(kComponentGap * (edge > 0 ? edge : 1.0)));
    showOnInput();
    levelActive_ = false;
    finished_ = true;
    // Drops the pyramid once done; showOnInput above already wrote the final positions.
    pyramid_.clear();
    return true;
  }
  showOnInput();
  --level_;
  levelActive_ = false;
  // false tells the caller that finer levels remain; the next step() starts level_ by prolonging.
  return false;
}

void ElectricalLayout::showOnInput() {
  float* x = input_.x->raw();
  float* y = input_.y->raw();
  float* z = input_.z->raw();
  for (int v = 0; v < graph_.n; ++v) {
    int c = v;
    // Follows each input vertex through level_ matchings down to its vertex on the running level,
    // then to its slot.
    for (int k = 0; k < level_; ++k) c = pyramid_[static_cast<size_t>(k)].coarseOf[c];
    const float* p = &positions_[3 * static_cast<size_t>(slotOf_[static_cast<size_t>(c)])];
    // The network's coordinate arrays hold vertex v at index v + 1.
    x[v + 1] = p[0];
    y[v + 1] = p[1];
    z[v + 1] = settings_.dimensions == 3 ? p[2] : 0.0f;
  }
}

void ElectricalLayout::resume() {
  // Only the finest level maps input vertices one to one onto positions, so other levels ignore
  // resume.
  if (!levelActive_ || level_ != 0) return;
  readInput();
  // Input positions may have changed arbitrarily, so the tree must be built anew.
  rebuild_ = true;
}

void ElectricalLayout::readInput() {
  const float* x = input_.x->raw();
  const float* y = input_.y->raw();
  const float* z = input_.z->raw();
  for (int v = 0; v < graph_.n; ++v) {
    float* p = &positions_[3 * static_cast<size_t>(slotOf_[static_cast<size_t>(v)])];
    p[0] = x[v + 1];
    p[1] = y[v + 1];
    p[2] = settings_.dimensions == 3 ? z[v + 1] : 0.0f;
  }
}

void ElectricalLayout::finish() {
  if (finished_) return;
  // Writes the current positions if a level is running; components are not packed here.
  if (levelActive_) showOnInput();
  levelActive_ = false;
  finished_ = true;
  pyramid_.clear();
}
