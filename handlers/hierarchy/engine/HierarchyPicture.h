#pragma once
#include <string>
#include <vector>

// A colour of a picture, 0..255 per channel.
struct PictureColour {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const PictureColour& o) const { return red == o.red && green == o.green && blue == o.blue; }
};

// A rectangle drawn with a pen and a solid brush of one colour, in pixels.
struct PictureRect {
  int x, y, width, height;
  PictureColour colour;
};

// A line of width 1, in pixels.
struct PictureLine {
  int x1, y1, x2, y2;
  PictureColour colour;
};

// A text whose top-left corner (before rotation) sits at (x, y); angle in
// degrees, counter-clockwise.
struct PictureText {
  std::wstring text;
  int x, y;
  int angle;
  PictureColour colour;
};

// A filled circle given by its bounding square.
struct PictureDot {
  int x, y, size;
  PictureColour colour;
};

// What a hierarchy picture shows, in drawing order: the background, then
// rectangles, lines, dots and texts as listed (each list in its own order;
// the window draws rectangles first and texts last).
struct HierarchyPicture {
  int width = 0;
  int height = 0;
  PictureColour background;
  std::vector<PictureRect> rects;
  std::vector<PictureLine> lines;
  std::vector<PictureDot> dots;
  std::vector<PictureText> texts;
};
