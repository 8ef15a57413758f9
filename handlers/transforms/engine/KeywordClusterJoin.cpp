/*
 * Runs a KeywordClusterJoinWork to its end inside the constructor and keeps its two results as
 * public members.
 */
#include "handlers/transforms/engine/KeywordClusterJoin.h"

#include "handlers/transforms/engine/KeywordClusterJoinWork.h"

KeywordClusterJoin::KeywordClusterJoin(const Network& g, const Network& w, const Partition& p) {
  KeywordClusterJoinWork work(g, w, p);
  work.runToEnd();
  network = work.takeNetwork();
  colors = work.takeColors();
}
