#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "handlers/layout/engine/CoarseLevel.h"
#include "handlers/layout/engine/KdTree.h"
#include "handlers/layout/engine/LayoutForces.h"
#include "handlers/layout/engine/LayoutRun.h"
#include "handlers/layout/engine/LayoutSettings.h"
#include "handlers/layout/engine/RepulsionSolver.h"

// Multilevel force-directed layout of a network, one iteration per step().
// The input is coarsened into a pyramid; the coarsest level starts from a random
// layout, every finer level from the prolonged and smoothed positions of the level
// above, and the last stage lays out the input network itself, writing its
// coordinates in place. A network of at most limitSize vertices has one stage that
// starts from its present coordinates.
class SpringLayout : public LayoutRun {
 public:
  // Builds the pyramid. input must outlive the layout.
  SpringLayout(Network& input, const LayoutSettings& settings, std::unique_ptr<RepulsionSolver> solver);
  ~SpringLayout() override;
  SpringLayout(const SpringLayout&) = delete;
  SpringLayout& operator=(const SpringLayout&) = delete;

  // Performs one iteration; true once the input network has been laid out.
  bool step(const LayoutForces& forces) override;
  // After a pause: while a stage runs, re-reads its coordinates and rebuilds the tree
  // at the next step.
  void resume() override;
  // Ends the run early: the positions reached are prolonged down to the input
  // network without smoothing. Does nothing once finished.
  void finish() override;

  bool finished() const { return finished_; }
  // Temperature of the last iteration.
  float temperature() const override { return temperature_; }
  // Network of the stage started last; the input network before the first step and
  // once finished.
  Network* stageNetwork() const override { return stageNetwork_; }
  int stageIndex() const override { return stage_; }
  // Number of stages: pyramid levels + 1.
  int stageCount() const override { return static_cast<int>(pyramid_.size()) + 1; }
  // Iterations done in the running stage.
  int iteration() const override { return iteration_; }

 private:
  void startStage();
  bool endStage();
  void releaseStage();
  void finishRun();
  void orderPointsSpatially();
  void readCoordinates();
  void writeCoordinates();
  void attract(float attraction);
  void move(float stepFactor);
  bool converged(const LayoutForces& forces) const;

  Network& input_;
  LayoutSettings settings_;
  std::unique_ptr<RepulsionSolver> solver_;
  std::vector<CoarseLevel> pyramid_;
  int stage_ = 0;
  int iteration_ = 0;
  float temperature_ = 0.0f;
  bool stageActive_ = false;
  bool rebuild_ = false;
  bool finished_ = false;
  Network* stageNetwork_;
  int n_ = 0;
  // Points are the stage's vertices in the leaf order of a KD tree over their starting
  // positions, so that walks touch memory in spatial order; vertexOf_ maps them back.
  std::vector<int> vertexOf_;
  std::vector<float> positions_;
  std::vector<float> displacements_;
  std::vector<std::pair<int, int>> edges_;
  std::vector<int> insertionOrder_;
  KdTree tree_;
};
