/*
 * Copies a network without some of its lines. A LineMerger can add its phases to this work, or one
 * phase copies each line that the option keeps, in line order.
 */
#include "handlers/transforms/engine/LineRemoval.h"

#include "handlers/transforms/engine/NetworkShape.h"

bool isRemovalOption(int option) { return option >= REMOVE_EDGES && option <= REMOVE_LOOPS; }

LineRemoval::LineRemoval(const Network& source, int option, int mergeRule)
    : source_(source), clean_(emptyNetworkLike(source)) {
  if (option == REMOVE_MULTIPLE_LINES) {
    // The merger adds its phases to this work and writes into the copy; holding it here keeps it
    // alive as long as the work.
    merger_ = std::make_unique<LineMerger>(source, mergeRule, *clean_, *this);
    return;
  }
  // Edge removal lets only LINE_ARC lines through linesBetween, and arc removal only LINE_EDGE
  // lines.
  const int kinds = option == REMOVE_EDGES ? int(LINE_ARC) : option == REMOVE_ARCS ? int(LINE_EDGE) : 0;
  // Only REMOVE_LOOPS drops lines whose two endpoints are the same vertex.
  const bool loops = option != REMOVE_LOOPS;
  addPhase([this] { return static_cast<long long>(source_.lines.last()); },
           [this, kinds, loops](long long first, long long last) {
             for (int index : source_.linesBetween(int(first) + 1, int(last), kinds))
               if (loops || source_.line(index).from != source_.line(index).to)
                 copyLine(source_, index, *clean_);
           });
}

std::unique_ptr<Network> removeFromNetwork(const Network& source, int option, int mergeRule) {
  LineRemoval removal(source, option, mergeRule);
  removal.runToEnd();
  return removal.takeResult();
}
