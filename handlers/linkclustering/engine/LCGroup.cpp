/*
 * Defines LCGroup's virtual destructor and init, which revives a group with no neighbours.
 */
#include "handlers/linkclustering/engine/LCGroup.h"

LCGroup::~LCGroup() = default;

void LCGroup::init(int groupId) {
  dead = false;
  id = groupId;
  neighbours.clear();
}
