#pragma once
#include <vector>

#include "handlers/layout/engine/AdjacencyGraph.h"
#include "handlers/layout/engine/BarnesHutTree.h"
#include "handlers/layout/engine/LayoutRun.h"
#include "handlers/layout/engine/LayoutSettings.h"
#include "handlers/layout/engine/MatchingCoarsening.h"

class Network;

// Multilevel spring-electrical layout with Barnes-Hut repulsion and adaptive step
// control, one iteration per step(). Vertex i is pulled towards each neighbour j
// with C·A·|x_i − x_j|·(x_j − x_i)/K and pushed from every other vertex with
// (R/10)·K²·(x_i − x_j)/|x_i − x_j|², a far group acting as its count of points at
// its centre; K = 1 and C = 0.2. Every vertex moves along its force by the current
// step length times TEMPERATURE/10 (the displayed temperature).
//
// The graph (every line, arcs as edges) is coarsened by matching; the coarsest
// level starts from pivot scaling of its hop distances (a random layout when it has
// no edges), which does not fold, and its step grows by 1/0.9 (less 1 %) while
// the summed force falls by more than 5 %, shrinks by the cooling factor
// 1 − 2·STEP_FACTOR when it rises. Every finer level starts from the coarse
// positions spread by the square (cube in three dimensions) root of the shrink
// ratio, members of a group slightly apart and half-way to the mean of their
// neighbours; its step starts at two mean edge lengths of the spread coarse layout
// (the layout's own scale: the repulsion of all vertices stretches edges far
// beyond K on large graphs) and cools at every iteration. A level ends when its step
// falls below MM_DISP/5000 of its start length or at MAX_ITERATIONS.
// LIMIT_SIZE bounds the coarsest level; the tree is rebuilt every KD_ITERATIONS
// iterations, and sooner once the vertices have moved by more than its mean
// leaf diagonal since it was built (large steps scatter the points of a refitted
// node, whose box then opens for every vertex); it is refitted in between. Every
// level's vertices are renumbered in the tree's order of their starting positions,
// so that neighbours lie near in memory. Forces are summed leaf by leaf of the tree
// over threads, with the same result for any thread count. The input
// network receives the positions at the end of every coarse level and at every
// iteration of the finest. When the finest level ends, the connected components
// are packed side by side, kComponentGap mean edge lengths apart.
class ElectricalLayout : public LayoutRun {
 public:
  static constexpr double kComponentGap = 2.0;

  // input must outlive the layout.
  ElectricalLayout(Network& input, const LayoutSettings& settings);

  bool step(const LayoutForces& forces) override;
  void resume() override;
  void finish() override;
  float temperature() const override { return temperature_; }
  Network* stageNetwork() const override { return &input_; }
  // Stages run from the coarsest level to the input graph.
  int stageIndex() const override { return static_cast<int>(pyramid_.size()) - level_; }
  int stageCount() const override { return levelCount(); }
  int iteration() const override { return levelActive_ ? iteration_ : 0; }

  bool finished() const { return finished_; }
  int levelCount() const { return static_cast<int>(pyramid_.size()) + 1; }

 private:
  const AdjacencyGraph& graphOf(int level) const;
  void startLevel();
  void coarsestStart(int n);
  void prolongFrom(int coarseLevel);
  void arrangeSpatially();
  void computeMoves(const LayoutForces& forces);
  void coolDown(float cooling);
  bool endLevel();
  // Writes the positions of the running level onto the input network.
  void showOnInput();
  void readInput();

  Network& input_;
  LayoutSettings settings_;
  AdjacencyGraph graph_;
  std::vector<MatchingLevel> pyramid_;
  int level_;  // running level: 0 is the input graph
  int threads_;
  bool levelActive_ = false;
  bool rebuild_ = false;
  float movedSinceBuild_ = 0;  // summed move lengths since the tree was last built
  bool finished_ = false;
  int iteration_ = 0;
  float step_ = 0;
  float startStep_ = 0;
  double energy_ = 0;
  int progress_ = 0;
  float temperature_ = 0;
  AdjacencyGraph levelGraph_;     // the running level's graph renumbered in space
  std::vector<int> slotOf_;       // per vertex of the running level: its number in levelGraph_
  std::vector<float> positions_;  // 3 floats per vertex of levelGraph_
  std::vector<float> forces_;     // 3 floats per vertex
  std::vector<double> forceNorms_;
  BarnesHutTree tree_;
};
