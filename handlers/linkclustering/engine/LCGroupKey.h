#pragma once
#include "handlers/linkclustering/engine/LCGroup.h"

// Group of the keyword engines: per keyword vertex, how many of the group's
// vertices carry it.
class LCGroupKey : public LCGroup {
 public:
  LCKeywordMap keywords;
};
