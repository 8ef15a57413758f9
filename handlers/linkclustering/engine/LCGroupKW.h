#pragma once
#include "handlers/linkclustering/engine/LCGroupKey.h"

// Keyword group that also records the key it was formed at (no score reads it).
class LCGroupKW : public LCGroupKey {
 public:
  double formationDissimilarity = 0.0;
};
