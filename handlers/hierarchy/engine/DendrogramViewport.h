#pragma once

// The part of a dendrogram on show: how far it is zoomed along each axis
// (1 shows the whole tree) and where the shown window starts in the zoomed
// picture, in pixels.
struct DendrogramViewport {
  double zoomX = 1.0;
  double zoomY = 1.0;
  int offsetX = 0;
  int offsetY = 0;
};
