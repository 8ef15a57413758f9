#pragma once
#include <vector>

#include "handlers/hierarchy/engine/HierarchyPicture.h"

// Pixels covered by axis-aligned lines of width 1 on a window of
// width x height pixels, given back as runs: one line for each stretch of
// covered pixels in a row (horizontal lines) or a column (vertical lines).
// However many lines fall on the same pixels, the runs stay at most a few per
// row and column. Lines are clipped to the window and to the columns allowed.
class LineCoverage {
 public:
  LineCoverage(int width, int height);

  // Only columns from..to-1 take lines from now on.
  void allowColumns(int from, int to);
  // A line from (x1, y1) to (x2, y2), both ends covered; x1 = x2 or y1 = y2.
  void add(int x1, int y1, int x2, int y2);
  // The runs, rows top to bottom, then columns left to right; each from its
  // smaller to its larger end.
  void appendRuns(std::vector<PictureLine>& lines, PictureColour colour) const;

 private:
  void addHorizontal(int y, int x1, int x2);
  void addVertical(int x, int y1, int y2);

  int width_;
  int height_;
  int from_;
  int to_;
  // Starts (+1) and ends (-1 after the last pixel) of the lines in each row
  // (width + 1 entries per row) and each column (height + 1 per column).
  std::vector<int> rows_;
  std::vector<int> columns_;
};
