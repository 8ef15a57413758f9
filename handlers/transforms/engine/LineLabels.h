#pragma once
#include <memory>
#include <vector>

#include "handlers/transforms/engine/PhasedWork.h"
#include "model/Network.h"
#include "model/TypedVectors.h"

// One entry per edge, in line order (arcs skipped): the label of the edge's
// lower-numbered end, "-", and the label of its higher-numbered end. The
// network must outlive the work.
class LineLabels : public PhasedWork {
 public:
  explicit LineLabels(const Network& network);

  // The labels, once the work is done.
  std::unique_ptr<VectorString> takeResult() { return std::move(labels_); }

 private:
  const Network& network_;
  std::vector<int> edges_;  // the edges' line indices, in line order
  std::unique_ptr<VectorString> labels_;
};

// The result of a LineLabels run to its end.
std::unique_ptr<VectorString> lineLabelsFromEndings(const Network& network);
