/*
 * Builds edge labels in two phases. The first collects the indices of edge lines, range by range
 * over the line indices. The second sizes the string vector to the edge count and fills entry j +
 * 1 from the j-th collected edge.
 */
#include "handlers/transforms/engine/LineLabels.h"

#include <algorithm>
#include <string>

#include "handlers/transforms/engine/VertexLabels.h"
#include "model/TextConversion.h"

LineLabels::LineLabels(const Network& network) : network_(network) {
  // The units are line indices up to the last one, so each slice asks for the edges in its own
  // index range.
  addPhase([this] { return static_cast<long long>(network_.lines.last()); },
           [this](long long first, long long last) {
             for (int index : network_.linesBetween(int(first) + 1, int(last), LINE_EDGE))
               edges_.push_back(index);
           });
  addPhase(
      [this] {
        labels_ = std::make_unique<VectorString>(static_cast<int>(edges_.size()));
        return static_cast<long long>(edges_.size());
      },
      [this](long long first, long long last) {
        // j counts from 0 and the vector from 1, hence the + 1 below.
        for (auto j = static_cast<size_t>(first); j < static_cast<size_t>(last); ++j) {
          const Line& l = network_.line(edges_[j]);
          // Ordering the ends makes the label independent of direction: an edge 7 to 3 is labelled
          // from vertex 3 first.
          const int low = std::min(l.from, l.to);
          const int high = std::max(l.from, l.to);
          (*labels_)[static_cast<int>(j) + 1] =
              toWide(labelOrEmpty(network_, low)) + L"-" + toWide(labelOrEmpty(network_, high));
        }
      });
}

std::unique_ptr<VectorString> lineLabelsFromEndings(const Network& network) {
  LineLabels labels(network);
  labels.runToEnd();
  return labels.takeResult();
}
