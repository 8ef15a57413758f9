#pragma once

class TreeNode;

// One box of a hierarchy layout, in fractions of the picture's width and
// height (y grows downward), standing for a node it does not own.
struct LayoutBox {
  float x;
  float y;
  float width;
  float height;
  TreeNode* node;
  int shade;  // drawn as the grey (shade, shade, shade)

  // Whether the closed rectangle holds the point.
  bool contains(float px, float py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
};
