// The dendrogram picture of big merge trees: building the layout (spans of
// every subtree, the side curve's order) once per tree, then drawing a view
// of the whole tree and of a zoomed part, against the plain drawing that
// emits every merge's three lines (the peer), in the same run.
//
// usage: bench_dendrogram [leaves] [width] [height]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "BenchUtil.h"
#include "DendrogramTrees.h"
#include "handlers/hierarchy/engine/DendrogramLayout.h"

int main(int argc, char** argv) {
  const int leaves = argc > 1 ? std::atoi(argv[1]) : 1000000;
  const int width = argc > 2 ? std::atoi(argv[2]) : 1600;
  const int height = argc > 3 ? std::atoi(argv[3]) : 600;
  std::printf("dendrogram of %d leaves in %d x %d pixels, with a side curve (least processor ms of 5 runs)\n", leaves, width, height);
  std::printf("%-9s %8s %8s %8s %8s | %8s %9s %7s\n", "tree", "layout", "whole", "zoomed", "shapes", "plain",
              "shapes", "ratio");
  for (int shape = 0; shape < 3; ++shape) {
    const char* names[] = {"balanced", "chain", "random"};
    const Tree t = makeTree(names[shape], leaves, shape, 17);
    const DendrogramData data = t.data();
    std::unique_ptr<DendrogramLayout> layout;
    const double build = bestCpuMilliseconds(5, [&] { layout = std::make_unique<DendrogramLayout>(data); });
    layout->setArea(width, height, false);
    HierarchyPicture whole, zoomed;
    const double drawWhole = bestCpuMilliseconds(5, [&] {
      DendrogramViewport view;
      whole = layout->renderView(view);
    });
    const double drawZoomed = bestCpuMilliseconds(5, [&] {
      DendrogramViewport view;
      layout->zoomAt(view, 50, 4, width / 3, height / 2);
      zoomed = layout->renderView(view);
    });
    HierarchyPicture plain;
    size_t plainShapes = 0;
    const double drawPlain =
        bestCpuMilliseconds(5, [&] { plainShapes = plainDrawing(t, layout->leafSpacing, layout->plotHeight, plain); });
    std::printf("%-9s %8.1f %8.1f %8.1f %8zu | %8.1f %9zu %6.2fx\n", t.name, build, drawWhole, drawZoomed,
                whole.lines.size() + whole.dots.size(), drawPlain, plainShapes, drawWhole / drawPlain);
  }
  std::printf("layout: spans and curve order, once per tree; whole/zoomed: one view's picture data; "
              "shapes: lines + dots to draw; ratio: whole / plain\npeak RSS %.0f MB\n",
              peakRssBytes() / 1e6);
  return 0;
}
