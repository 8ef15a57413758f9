#pragma once

// Fixed settings of one spring embedder run.
struct LayoutSettings {
  int dimensions = 3;       // 3, or 2 (every z is then 0)
  int maxIterations = 500;  // iteration cap per stage, at least 1
  int kdIterations = 4;     // KD tree rebuild period; 0 rebuilds at every iteration
  int dispIterations = 50;  // convergence test period; 0 tests at every iteration
  int limitSize = 50;       // coarsening stops at this many vertices
  int threads = 0;          // threads of the host walks; 0: one per hardware core
};
