#include "handlers/transforms/engine/LineRemoval.h"

#include "handlers/transforms/engine/LineMerge.h"
#include "handlers/transforms/engine/NetworkShape.h"

bool isRemovalOption(int option) { return option >= REMOVE_EDGES && option <= REMOVE_LOOPS; }

std::unique_ptr<Network> removeFromNetwork(const Network& source, int option, int mergeRule) {
  auto clean = emptyNetworkLike(source);
  switch (option) {
    case REMOVE_EDGES:
      for (int index : source.allLines(LINE_ARC)) copyLine(source, index, *clean);
      break;
    case REMOVE_ARCS:
      for (int index : source.allLines(LINE_EDGE)) copyLine(source, index, *clean);
      break;
    case REMOVE_MULTIPLE_LINES:
      mergeRepeatedLines(source, mergeRule, *clean);
      break;
    case REMOVE_LOOPS:
      for (int index : source.allLines())
        if (source.line(index).from != source.line(index).to) copyLine(source, index, *clean);
      break;
  }
  return clean;
}
