#pragma once
#include <memory>
#include <vector>

#include "model/Network.h"

// One coarsening step of the layout pyramid. Arrays are indexed by vertex number
// (entry 0 unused).
struct CoarseLevel {
  enum VertexState { ABSORBED = 1, UNVISITED = 2, CENTRE = 3 };

  Network* fine = nullptr;          // not owned: the input or the previous level's coarse network
  std::unique_ptr<Network> coarse;  // owned
  std::vector<int> state;           // per fine vertex
  std::vector<int> coarseVertex;    // per fine vertex
  std::vector<int> centre;          // per fine vertex: the centre that absorbed it
  std::vector<int> fineCentre;      // per coarse vertex: the fine centre it stands for
};
