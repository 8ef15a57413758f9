#pragma once
#include "handlers/linkclustering/engine/LCGroup.h"

// Group of the trivial engine: how many vertices it covers and the key it was formed at.
class LCGroupTrivial : public LCGroup {
 public:
  int vertexCount = 0;
  double formationDissimilarity = 0.0;
};
