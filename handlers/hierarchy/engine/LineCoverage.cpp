/*
 * Records each line as +1 at its first pixel and -1 just past its last, in a per-row or per-column
 * difference array, so adding a line takes constant time. appendRuns then sums each array and
 * emits one line per stretch where the sum is positive, merging overlapping and touching lines.
 */
#include "handlers/hierarchy/engine/LineCoverage.h"

#include <algorithm>

LineCoverage::LineCoverage(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      from_(0),
      to_(width_),
      rows_(static_cast<size_t>(height_) * (width_ + 1), 0),
      columns_(static_cast<size_t>(width_) * (height_ + 1), 0) {}

void LineCoverage::allowColumns(int from, int to) {
  from_ = std::max(from, 0);
  to_ = std::min(to, width_);
}

void LineCoverage::add(int x1, int y1, int x2, int y2) {
  if (y1 == y2 && x1 != x2)
    addHorizontal(y1, std::min(x1, x2), std::max(x1, x2));
  else if (x1 == x2)
    addVertical(x1, std::min(y1, y2), std::max(y1, y2));
}

void LineCoverage::addHorizontal(int y, int x1, int x2) {
  if (y < 0 || y >= height_) return;
  x1 = std::max(x1, from_);
  x2 = std::min(x2, to_ - 1);
  if (x1 > x2) return;
  // The extra entry per row takes the -1 of a line that ends in the last column.
  int* row = &rows_[static_cast<size_t>(y) * (width_ + 1)];
  ++row[x1];
  --row[x2 + 1];
}

void LineCoverage::addVertical(int x, int y1, int y2) {
  if (x < from_ || x >= to_) return;
  y1 = std::max(y1, 0);
  y2 = std::min(y2, height_ - 1);
  if (y1 > y2) return;
  int* column = &columns_[static_cast<size_t>(x) * (height_ + 1)];
  ++column[y1];
  --column[y2 + 1];
}

namespace {
// Calls run(start, end) for each stretch where the running sum of marks is positive.
template <typename Run>
void eachRun(const int* marks, int length, Run run) {
  int depth = 0;
  int start = 0;
  for (int i = 0; i < length; ++i) {
    const int before = depth;
    depth += marks[i];
    if (before == 0 && depth > 0) start = i;
    if (before > 0 && depth == 0) run(start, i - 1);
  }
}
}  // namespace

void LineCoverage::appendRuns(std::vector<PictureLine>& lines, PictureColour colour) const {
  for (int y = 0; y < height_; ++y)
    eachRun(&rows_[static_cast<size_t>(y) * (width_ + 1)], width_ + 1,
            [&](int x1, int x2) { lines.push_back({x1, y, x2, y, colour}); });
  for (int x = 0; x < width_; ++x)
    eachRun(&columns_[static_cast<size_t>(x) * (height_ + 1)], height_ + 1,
            [&](int y1, int y2) { lines.push_back({x, y1, x, y2, colour}); });
}
