#include "handlers/layout/engine/SpringLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <tuple>

#include "handlers/layout/engine/Coarsening.h"

namespace {

constexpr float kMinLength = 1e-10f;
// Points enter the KD tree in a fixed random order: vertex numbers often follow the
// network's shape, and inserting in spatial order gives a deep one-sided tree.
constexpr unsigned kInsertionSeed = 10;
// Spread of coincident points: radius of the first ring as a share of the mean
// spacing of the points, and the angle between consecutive members.
constexpr float kSpreadShare = 0.01f;
constexpr float kGoldenAngle = 2.3999632f;

// True at every multiple of a period; a period of 0 or less acts at every iteration.
bool atPeriod(int iteration, int period) { return period <= 0 || iteration % period == 0; }

// Coincident points exert no force on each other, so points that share a position
// keep sharing it for good. Prolongation puts all fine vertices of a coarse vertex on
// one position, and smoothing parts them only where their neighbours differ in
// position: the leaves of a hub, or a whole component that coarsened to one vertex,
// would stay one point. Every point after the first of such a group moves onto a
// small sunflower disc around the shared position, in the x-y plane.
void spreadCoincident(std::vector<float>& positions, int n) {
  auto at = [&](int i) { return &positions[4 * static_cast<size_t>(i)]; };
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return std::make_tuple(at(a)[0], at(a)[1], at(a)[2], a) <
           std::make_tuple(at(b)[0], at(b)[1], at(b)[2], b);
  });
  float low[2] = {HUGE_VALF, HUGE_VALF}, high[2] = {-HUGE_VALF, -HUGE_VALF};
  for (int i = 0; i < n; ++i)
    for (int a = 0; a < 2; ++a) {
      low[a] = std::min(low[a], at(i)[a]);
      high[a] = std::max(high[a], at(i)[a]);
    }
  const float spacing = std::hypot(high[0] - low[0], high[1] - low[1]) / std::sqrt(static_cast<float>(n));
  const float step = kSpreadShare * (spacing > 0.0f ? spacing : 1.0f);
  for (size_t first = 0, k = 1; k <= order.size(); ++k) {
    if (k < order.size() && std::equal(at(order[first]), at(order[first]) + 3, at(order[k]))) {
      const float member = static_cast<float>(k - first);
      const float radius = step * std::sqrt(member);
      at(order[k])[0] += radius * std::cos(kGoldenAngle * member);
      at(order[k])[1] += radius * std::sin(kGoldenAngle * member);
    } else {
      first = k;
    }
  }
}

}  // namespace

SpringLayout::SpringLayout(Network& input, const LayoutSettings& settings,
                           std::unique_ptr<RepulsionSolver> solver)
    : input_(input),
      settings_(settings),
      solver_(std::move(solver)),
      pyramid_(buildPyramid(input, settings.limitSize)),
      stageNetwork_(&input) {}

SpringLayout::~SpringLayout() { releaseStage(); }

bool SpringLayout::step(const LayoutForces& forces) {
  if (finished_) return true;
  const float r = static_cast<float>(iteration_) / static_cast<float>(settings_.maxIterations);
  temperature_ = forces.temperature * (1.0f - r) * (1.0f - r) / (1.0f + r);
  if (iteration_ == 0) startStage();
  if (atPeriod(iteration_, settings_.kdIterations) || rebuild_) {
    tree_.build(positions_.data(), settings_.dimensions, insertionOrder_);
    solver_->treeRebuilt(tree_);
  }
  rebuild_ = false;
  solver_->computeRepulsion(tree_, positions_.data(), displacements_.data(), n_, forces.repulsion);
  attract(forces.attraction);
  move(forces.stepFactor);
  writeCoordinates();
  ++iteration_;
  if ((atPeriod(iteration_, settings_.dispIterations) && converged(forces)) ||
      iteration_ >= settings_.maxIterations)
    return endStage();
  return false;
}

void SpringLayout::startStage() {
  const int levels = static_cast<int>(pyramid_.size());
  if (stage_ < levels) {
    stageNetwork_ = pyramid_[static_cast<size_t>(levels - 1 - stage_)].coarse.get();
    if (stage_ == 0) stageNetwork_->randomizeCoordinates();
  } else {
    stageNetwork_ = &input_;
  }
  n_ = stageNetwork_->vertexCount;
  positions_.assign(4 * static_cast<size_t>(n_), 0.0f);
  displacements_.assign(3 * static_cast<size_t>(n_), 0.0f);
  tree_.allocate(n_);
  insertionOrder_.resize(static_cast<size_t>(n_));
  std::iota(insertionOrder_.begin(), insertionOrder_.end(), 0);
  std::shuffle(insertionOrder_.begin(), insertionOrder_.end(), std::mt19937(kInsertionSeed));
  vertexOf_.resize(static_cast<size_t>(n_));
  std::iota(vertexOf_.begin(), vertexOf_.end(), 0);
  readCoordinates();
  if (stage_ > 0) spreadCoincident(positions_, n_);
  orderPointsSpatially();
  solver_->beginStage(tree_, positions_.data(), n_);
  stageActive_ = true;
}

bool SpringLayout::endStage() {
  releaseStage();
  const int levels = static_cast<int>(pyramid_.size());
  if (stage_ < levels) {
    CoarseLevel& level = pyramid_[static_cast<size_t>(levels - 1 - stage_)];
    prolong(level);
    smooth(level);
    ++stage_;
    iteration_ = 0;
    return false;
  }
  finishRun();
  return true;
}

void SpringLayout::finish() {
  if (finished_) return;
  releaseStage();
  if (stageNetwork_ != &input_) {
    for (int level = static_cast<int>(pyramid_.size()) - 1 - stage_; level >= 0; --level)
      prolong(pyramid_[static_cast<size_t>(level)]);
  }
  finishRun();
}

void SpringLayout::finishRun() {
  pyramid_.clear();
  stageNetwork_ = &input_;
  finished_ = true;
}

void SpringLayout::resume() {
  if (!stageActive_) return;
  readCoordinates();
  rebuild_ = true;
}

void SpringLayout::releaseStage() {
  if (!stageActive_) return;
  solver_->endStage();
  vertexOf_ = {};
  positions_ = {};
  displacements_ = {};
  edges_ = {};
  insertionOrder_ = {};
  tree_ = KdTree();
  stageActive_ = false;
}

// Renumbers the points; the tree, insertion order and edges follow, so every sum is
// taken over the same vertices in the same order as before.
void SpringLayout::orderPointsSpatially() {
  tree_.build(positions_.data(), settings_.dimensions, insertionOrder_);
  vertexOf_ = tree_.pointsInWalkOrder();
  std::vector<int> pointOf(static_cast<size_t>(n_));
  std::vector<float> positions(positions_.size());
  for (int p = 0; p < n_; ++p) {
    const size_t v = static_cast<size_t>(vertexOf_[static_cast<size_t>(p)]);
    pointOf[v] = p;
    std::copy_n(&positions_[4 * v], 4, &positions[4 * static_cast<size_t>(p)]);
  }
  positions_ = std::move(positions);
  for (int& point : insertionOrder_) point = pointOf[static_cast<size_t>(point)];
  edges_.clear();
  for (int index : stageNetwork_->allLines(LINE_EDGE)) {
    const Line& l = stageNetwork_->line(index);
    edges_.emplace_back(pointOf[static_cast<size_t>(l.from - 1)], pointOf[static_cast<size_t>(l.to - 1)]);
  }
}

void SpringLayout::readCoordinates() {
  const float* x = stageNetwork_->x->raw();
  const float* y = stageNetwork_->y->raw();
  const float* z = stageNetwork_->z->raw();
  const bool spatial = settings_.dimensions == 3;
  for (int i = 0; i < n_; ++i) {
    const int v = vertexOf_[static_cast<size_t>(i)] + 1;
    float* p = &positions_[4 * static_cast<size_t>(i)];
    p[0] = x[v];
    p[1] = y[v];
    p[2] = spatial ? z[v] : 0.0f;
  }
}

void SpringLayout::writeCoordinates() {
  float* x = stageNetwork_->x->raw();
  float* y = stageNetwork_->y->raw();
  float* z = stageNetwork_->z->raw();
  for (int i = 0; i < n_; ++i) {
    const int v = vertexOf_[static_cast<size_t>(i)] + 1;
    const float* p = &positions_[4 * static_cast<size_t>(i)];
    x[v] = p[0];
    y[v] = p[1];
    z[v] = p[2];
  }
}

void SpringLayout::attract(float attraction) {
  for (const auto& [u, v] : edges_) {
    const float* pu = &positions_[4 * static_cast<size_t>(u)];
    const float* pv = &positions_[4 * static_cast<size_t>(v)];
    const float dx = pu[0] - pv[0];
    const float dy = pu[1] - pv[1];
    const float dz = pu[2] - pv[2];
    const float length = std::max(std::sqrt(dx * dx + dy * dy + dz * dz), kMinLength);
    const float f = (attraction * length) * (attraction * length);
    float* du = &displacements_[3 * static_cast<size_t>(u)];
    float* dv = &displacements_[3 * static_cast<size_t>(v)];
    du[0] -= f * dx;
    du[1] -= f * dy;
    du[2] -= f * dz;
    dv[0] += f * dx;
    dv[1] += f * dy;
    dv[2] += f * dz;
  }
}

void SpringLayout::move(float stepFactor) {
  const bool spatial = settings_.dimensions == 3;
  for (int i = 0; i < n_; ++i) {
    const float* d = &displacements_[3 * static_cast<size_t>(i)];
    const float length = std::max(std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]), kMinLength);
    float s = temperature_ / length;
    s = s >= 1.0f ? stepFactor : s * stepFactor;
    float* p = &positions_[4 * static_cast<size_t>(i)];
    p[0] += s * d[0];
    p[1] += s * d[1];
    if (spatial) p[2] += s * d[2];
  }
}

bool SpringLayout::converged(const LayoutForces& forces) const {
  const float bound = forces.minMaxDisp * forces.minMaxDisp / (forces.stepFactor * forces.stepFactor);
  for (int i = 0; i < n_; ++i) {
    const float* d = &displacements_[3 * static_cast<size_t>(i)];
    if (d[0] * d[0] + d[1] * d[1] + d[2] * d[2] > bound) return false;
  }
  return true;
}
