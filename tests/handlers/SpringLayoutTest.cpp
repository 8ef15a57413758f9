/*
 * Exercises the SpringLayout engine directly, always with CPU repulsion, without a plan around it.
 * Each test builds a small network, LayoutSettings and LayoutForces, then calls step() until it
 * returns true, which marks the last step. The cases cover the force arithmetic of one iteration,
 * the cooling schedule, the rules that end a stage, coincident vertices, multilevel coarsening and
 * prolonging, repeatability, finish() and resume().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "handlers/layout/engine/CpuRepulsion.h"
#include "handlers/layout/engine/SpringLayout.h"
#include "tests/handlers/LayoutTestSupport.h"

namespace {

using layout_test::grid;

SpringLayout cpuLayout(Network& network, const LayoutSettings& settings) {
  return SpringLayout(network, settings, std::make_unique<CpuRepulsion>());
}

// Steps until finished; returns the number of steps.
int runToEnd(SpringLayout& layout, const LayoutForces& forces = LayoutForces()) {
  int steps = 0;
  while (!layout.step(forces)) ++steps;
  // The + 1 counts the finishing step, so a layout that ends on its first call gives 1.
  return steps + 1;
}

void place(Network& network, int v, float x, float y, float z) {
  network.x->element(v) = x;
  network.y->element(v) = y;
  network.z->element(v) = z;
}

TEST(SpringLayout, OneIterationAppliesRepulsionAttractionAndTheCutMove) {
  // Two vertices 2 apart on an edge: repulsion 10 / 2 pushes each by 5, attraction
  // (1 * 2)^2 * 2 pulls by 8, leaving 3 towards the other. With T = T0 at t = 0 the move
  // is S * 3 when 3 <= T0, else S * T0 along the displacement.
  const struct {
    float t0;
    float move;
  } cases[] = {{10.0f, 0.05f * 3}, {1.0f, 0.05f * 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t0);
    auto network = edgeNetwork(2, {{1, 2}});
    place(*network, 1, 0, 0, 7);
    place(*network, 2, 2, 0, 7);
    LayoutSettings settings;
    settings.maxIterations = 1;
    SpringLayout layout = cpuLayout(*network, settings);
    LayoutForces forces;
    forces.temperature = c.t0;
    // With maxIterations 1 the first step is also the last.
    EXPECT_TRUE(layout.step(forces));
    EXPECT_FLOAT_EQ(layout.temperature(), c.t0);
    EXPECT_FLOAT_EQ(network->x->element(1), c.move);
    EXPECT_FLOAT_EQ(network->x->element(2), 2 - c.move);
    // Both vertices lie on y = 0, so the displacement is along x and z stays at 7.
    EXPECT_FLOAT_EQ(network->z->element(1), 7);
  }
}

TEST(SpringLayout, TemperatureCoolsWithTheIteration) {
  auto network = edgeNetwork(3, {{1, 2}, {2, 3}});
  place(*network, 2, 1, 0, 0);
  place(*network, 3, 0, 1, 0);
  LayoutSettings settings;
  settings.maxIterations = 10;
  settings.dispIterations = 100;
  SpringLayout layout = cpuLayout(*network, settings);
  for (int t = 0; t < 10; ++t) {
    layout.step(LayoutForces());
    const float r = t / 10.0f;
    // Temperature is T0 (1 - r)^2 / (1 + r) with r = t / 10; for example t = 5 gives 10 * 0.25 /
    // 1.5 ≈ 1.667.
    EXPECT_FLOAT_EQ(layout.temperature(), 10.0f * (1 - r) * (1 - r) / (1 + r)) << t;
  }
  EXPECT_TRUE(layout.finished());
}

TEST(SpringLayout, StageEndsAtConvergenceTestsOrTheIterationCap) {
  // A bound of 0 is never met and 1e6 always is, so a stage ends at the first convergence test, or
  // at the cap when no test is reached.
  const float never = 0.0f, always = 1e6f;
  const struct {
    const char* name;
    int maxIterations, dispIterations;
    float bound;
    int steps;
  } cases[] = {
      {"converges at first test", 500, 50, always, 50},
      {"test period 7", 500, 7, always, 7},
      {"test period 0 tests every iteration", 500, 0, always, 1},
      {"never converges", 120, 50, never, 120},
      {"cap before first test", 30, 50, always, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto network = edgeNetwork(4, {{1, 2}, {2, 3}, {3, 4}});
    // Distinct starting positions (1,1), (2,1), (3,0) and (4,1).
    for (int v = 1; v <= 4; ++v) place(*network, v, float(v), float(v * v % 3), 0);
    LayoutSettings settings;
    settings.maxIterations = c.maxIterations;
    settings.dispIterations = c.dispIterations;
    SpringLayout layout = cpuLayout(*network, settings);
    LayoutForces forces;
    forces.minMaxDisp = c.bound;
    EXPECT_EQ(runToEnd(layout, forces), c.steps);
  }
}

TEST(SpringLayout, CoincidentVerticesStayPut) {
  // Two unconnected vertices at one point; their displacement has no direction, and they must not
  // move.
  auto network = std::make_unique<Network>(2);
  place(*network, 1, 4, 4, 4);
  place(*network, 2, 4, 4, 4);
  LayoutSettings settings;
  settings.maxIterations = 3;
  SpringLayout layout = cpuLayout(*network, settings);
  runToEnd(layout);
  for (int v = 1; v <= 2; ++v) {
    EXPECT_EQ(network->x->element(v), 4);
    EXPECT_EQ(network->y->element(v), 4);
    EXPECT_EQ(network->z->element(v), 4);
  }
}

TEST(SpringLayout, VerticesProlongedOntoOnePositionPartAgain) {
  // Leaves of a hub coarsen into the hub and smooth onto its position; a pair that is a
  // component of its own coarsens to one vertex.
  std::vector<std::pair<int, int>> star, pairs;
  // The star is hub 1 with 60 leaves (61 vertices); pairs are 60 separate edges.
  for (int v = 2; v <= 61; ++v) star.emplace_back(1, v);
  for (int v = 1; v <= 120; v += 2) pairs.emplace_back(v, v + 1);
  const struct {
    const char* name;
    int n;
    std::vector<std::pair<int, int>> edges;
  } cases[] = {{"star", 61, star}, {"pairs", 120, pairs}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto network = edgeNetwork(c.n, c.edges);
    LayoutSettings settings;
    settings.dimensions = 2;
    SpringLayout layout = cpuLayout(*network, settings);
    // More than one stage shows coarsening happened under the default limitSize.
    ASSERT_GT(layout.stageCount(), 1);
    runToEnd(layout);
    std::set<std::pair<float, float>> positions;
    for (int v = 1; v <= c.n; ++v) positions.emplace(network->x->element(v), network->y->element(v));
    // Every vertex must end on its own position after prolonging.
    EXPECT_EQ(static_cast<int>(positions.size()), c.n);
  }
}

TEST(SpringLayout, MultilevelRunIsRepeatableAndFlatInTwoDimensions) {
  for (int dims : {2, 3}) {
    SCOPED_TRACE(dims);
    auto first = grid(20, 20);
    auto second = grid(20, 20);
    // Only the starting z differs between the two grids, yet x and y must end identical in both
    // dimensions.
    for (int v = 1; v <= 400; ++v) second->z->element(v) = 5;
    LayoutSettings settings;
    settings.dimensions = dims;
    settings.limitSize = 30;
    settings.maxIterations = 60;
    SpringLayout a = cpuLayout(*first, settings);
    SpringLayout b = cpuLayout(*second, settings);
    // limitSize 30 on 400 vertices must give at least three stages.
    ASSERT_GE(a.stageCount(), 3);
    const int steps = runToEnd(a);
    EXPECT_EQ(runToEnd(b), steps);
    // At the end the stage network is the input network itself.
    EXPECT_EQ(a.stageNetwork(), first.get());
    std::set<std::tuple<float, float, float>> distinct;
    for (int v = 1; v <= 400; ++v) {
      EXPECT_EQ(first->x->element(v), second->x->element(v));
      EXPECT_EQ(first->y->element(v), second->y->element(v));
      if (dims == 2) {
        EXPECT_EQ(first->z->element(v), 0.0f);
        EXPECT_EQ(second->z->element(v), 0.0f);
      }
      distinct.emplace(first->x->element(v), first->y->element(v), first->z->element(v));
    }
    EXPECT_GT(distinct.size(), 300u);
    // Grid neighbours end up closer than the average pair.
    double edgeLength = 0, pairLength = 0;
    auto dist = [&](int u, int v) {
      return std::hypot(first->x->element(u) - first->x->element(v),
                        first->y->element(u) - first->y->element(v),
                        first->z->element(u) - first->z->element(v));
    };
    for (int v = 1; v < 400; ++v) {
      // The right neighbour in the row, or the left one for the last vertex of a row; for example
      // v = 20 pairs with 19.
      edgeLength += dist(v, v % 20 ? v + 1 : v - 1);
      // A scattered partner in 1..400.
      pairLength += dist(v, (v * 7919) % 400 + 1);
    }
    EXPECT_LT(edgeLength * 3, pairLength);
  }
}

TEST(SpringLayout, SmallNetworkStartsFromItsOwnCoordinates) {
  auto network = edgeNetwork(3, {{1, 2}, {2, 3}});
  place(*network, 1, 100, 100, 100);
  place(*network, 2, 101, 100, 100);
  place(*network, 3, 100, 101, 100);
  LayoutSettings settings;
  settings.maxIterations = 5;
  SpringLayout layout = cpuLayout(*network, settings);
  // Three vertices fit in a single stage, which starts from the given coordinates near 100.
  EXPECT_EQ(layout.stageCount(), 1);
  runToEnd(layout);
  for (int v = 1; v <= 3; ++v) EXPECT_NEAR(network->x->element(v), 100, 3);
}

TEST(SpringLayout, FinishDuringACoarseStageProlongsItsPositionsWithoutSmoothing) {
  auto network = grid(20, 20);
  LayoutSettings settings;
  settings.limitSize = 30;
  settings.maxIterations = 40;
  SpringLayout layout = cpuLayout(*network, settings);
  ASSERT_GE(layout.stageCount(), 3);
  while (layout.stageIndex() < 1 || layout.iteration() < 5) layout.step(LayoutForces());
  const Network& stage = *layout.stageNetwork();
  ASSERT_NE(&stage, network.get());
  std::set<std::tuple<float, float, float>> reached;
  for (int v = 1; v <= stage.vertexCount; ++v)
    reached.emplace(stage.x->element(v), stage.y->element(v), stage.z->element(v));
  layout.finish();
  EXPECT_TRUE(layout.finished());
  EXPECT_EQ(layout.stageNetwork(), network.get());
  std::set<std::tuple<float, float, float>> prolonged;
  for (int v = 1; v <= 400; ++v)
    prolonged.emplace(network->x->element(v), network->y->element(v), network->z->element(v));
  // finish copies each coarse vertex's position onto the vertices it stands for without smoothing,
  // so the set of distinct positions is unchanged.
  EXPECT_EQ(prolonged, reached);
  // After finish the next step reports finished at once.
  EXPECT_TRUE(layout.step(LayoutForces()));
}

TEST(SpringLayout, FinishBeforeTheFirstStepKeepsTheInputCoordinates) {
  auto network = grid(10, 10);
  for (int v = 1; v <= 100; ++v) place(*network, v, float(v), 2, 3);
  LayoutSettings settings;
  // limitSize 10 on 100 vertices gives at least two stages; finishing before any step leaves the
  // input x untouched.
  settings.limitSize = 10;
  SpringLayout layout = cpuLayout(*network, settings);
  ASSERT_GE(layout.stageCount(), 2);
  layout.finish();
  for (int v = 1; v <= 100; ++v) EXPECT_EQ(network->x->element(v), float(v));
}

TEST(SpringLayout, ResumeReadsCoordinatesMovedWhilePaused) {
  for (bool resume : {false, true}) {
    SCOPED_TRACE(resume);
    auto network = grid(5, 5);
    for (int v = 1; v <= 25; ++v) place(*network, v, float(v % 5), float(v / 5), 0);
    LayoutSettings settings;
    settings.maxIterations = 100;
    SpringLayout layout = cpuLayout(*network, settings);
    layout.step(LayoutForces());
    network->x->element(13) = 1000;
    // Without resume() the next step overwrites the edit from the layout's own state; with it, the
    // moved coordinate is read back in.
    if (resume) layout.resume();
    layout.step(LayoutForces());
    // A move is at most S * T0 = 0.5.
    EXPECT_EQ(std::fabs(network->x->element(13) - 1000) < 1, resume);
  }
}

}  // namespace
