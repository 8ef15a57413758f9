/*
 * Finds the connected components of a laid-out graph by depth-first search, measures each
 * component's x/y bounding box and z sum, and packs the boxes on shelves: tallest first, left to
 * right, in rows as wide as the larger of the widest box and the square root of the summed
 * gap-padded box areas. Each vertex is then shifted by its component's offset, so every component
 * keeps its shape and only the boxes move.
 */
#include "handlers/layout/engine/ComponentPacking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace {

// The component number of every vertex, numbered from 0 in vertex order.
std::vector<int> componentsOf(const AdjacencyGraph& graph, int& count) {
  // -1 marks unvisited; each new start vertex gets the next number, so components are numbered in
  // the order of their lowest vertex.
  std::vector<int> component(static_cast<size_t>(graph.n), -1);
  std::vector<int> stack;
  count = 0;
  for (int start = 0; start < graph.n; ++start) {
    if (component[static_cast<size_t>(start)] >= 0) continue;
    component[static_cast<size_t>(start)] = count;
    stack.push_back(start);
    while (!stack.empty()) {
      const int v = stack.back();
      stack.pop_back();
      for (const int* u = graph.begin(v); u != graph.end(v); ++u)
        if (component[static_cast<size_t>(*u)] < 0) {
          component[static_cast<size_t>(*u)] = count;
          stack.push_back(*u);
        }
    }
    ++count;
  }
  return component;
}

struct Box {
  // Bounds start at the extremes so the first point sets all four; every component has at least
  // one vertex, so no box keeps these values.
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  double sumZ = 0;
  int size = 0;
  float width() const { return maxX - minX; }
  float height() const { return maxY - minY; }
};

}  // namespace

void packComponents(const AdjacencyGraph& graph, float* positions, float gap) {
  int count = 0;
  const std::vector<int> component = componentsOf(graph, count);
  // With zero or one component there is nothing to separate, and the positions stay untouched.
  if (count < 2) return;
  std::vector<Box> boxes(static_cast<size_t>(count));
  for (int v = 0; v < graph.n; ++v) {
    const float* p = positions + 3 * static_cast<size_t>(v);
    Box& box = boxes[static_cast<size_t>(component[static_cast<size_t>(v)])];
    box.minX = std::min(box.minX, p[0]);
    box.maxX = std::max(box.maxX, p[0]);
    box.minY = std::min(box.minY, p[1]);
    box.maxY = std::max(box.maxY, p[1]);
    box.sumZ += p[2];
    ++box.size;
  }
  double area = 0;
  float widest = 0;
  for (const Box& box : boxes) {
    // Each box is padded by gap on both axes, so the square root approximates the side of a square
    // holding all padded boxes.
    area += static_cast<double>(box.width() + gap) * (box.height() + gap);
    widest = std::max(widest, box.width());
  }
  // Example: four 1×1 boxes with gap 1 give area 4·2·2 = 16 and rowWidth 4; boxes go at x = 0 and
  // x = 2, and the third (x = 4, 4 + 1 > 4) starts a new row, so two fit per row.
  const float rowWidth = std::max(widest, static_cast<float>(std::sqrt(area)));

  std::vector<int> order(static_cast<size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  // Stable sort: boxes of equal height keep component order, so the packing is deterministic.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return boxes[static_cast<size_t>(a)].height() > boxes[static_cast<size_t>(b)].height();
  });
  // Where each component's box corner goes: shelves left to right, top down.
  std::vector<float> shiftX(static_cast<size_t>(count)), shiftY(static_cast<size_t>(count));
  float x = 0, y = 0, rowHeight = 0;
  for (int c : order) {
    const Box& box = boxes[static_cast<size_t>(c)];
    // A row is closed only once it holds a box, so a box is never left without a row.
    if (x > 0 && x + box.width() > rowWidth) {
      x = 0;
      y += rowHeight + gap;
      rowHeight = 0;
    }
    // The shift moves the box's lower corner (minX, minY) to the shelf position (x, y).
    shiftX[static_cast<size_t>(c)] = x - box.minX;
    shiftY[static_cast<size_t>(c)] = y - box.minY;
    x += box.width() + gap;
    rowHeight = std::max(rowHeight, box.height());
  }
  for (int v = 0; v < graph.n; ++v) {
    const auto c = static_cast<size_t>(component[static_cast<size_t>(v)]);
    float* p = positions + 3 * static_cast<size_t>(v);
    p[0] += shiftX[c];
    p[1] += shiftY[c];
    // size is at least 1 for every component, so the mean z is defined; subtracting it centres
    // each component's z on 0.
    p[2] -= static_cast<float>(boxes[c].sumZ / boxes[c].size);
  }
}
