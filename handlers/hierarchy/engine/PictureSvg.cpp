/*
 * Writes a HierarchyPicture as one SVG string: a background rect, then rectangles, lines, dots and
 * texts in that order, so later kinds paint over earlier ones. Integer pixel coordinates get a
 * half-pixel offset so that 1-wide strokes fill whole pixels.
 */
#include "handlers/hierarchy/engine/PictureSvg.h"

#include <algorithm>
#include <sstream>

#include "model/TextConversion.h"

namespace {
std::string colourText(const PictureColour& c) {
  return formatText("rgb(%d,%d,%d)", c.red, c.green, c.blue);
}

// Escapes the four characters that would end an attribute value or open markup; single quotes pass
// unchanged because every attribute is double-quoted.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}
}  // namespace

// A rectangle of width 10 at x = 3 is written as x 3.5 and width 9, so its default 1-pixel stroke
// runs from 3 to 13 and covers exactly ten pixels. Widths below 1 are clamped to 0.
std::string pictureSvg(const HierarchyPicture& picture, const std::string& fontFamily, int fontSize) {
  std::ostringstream svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << formatText("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">\n",
                    picture.width, picture.height, picture.width, picture.height)
      << formatText("<rect x=\"0\" y=\"0\" width=\"%d\" height=\"%d\" fill=\"%s\"/>\n", picture.width, picture.height,
                    colourText(picture.background).c_str());
  // Pixel (x, y) is the square from x to x + 1: outlines and lines run through pixel centres.
  for (const PictureRect& r : picture.rects)
    svg << formatText("<rect x=\"%d.5\" y=\"%d.5\" width=\"%d\" height=\"%d\" fill=\"%s\" stroke=\"%s\"/>\n", r.x, r.y,
                      std::max(r.width - 1, 0), std::max(r.height - 1, 0), colourText(r.colour).c_str(),
                      colourText(r.colour).c_str());
  for (const PictureLine& l : picture.lines) {
    // Both end pixels covered: the stroke reaches half a pixel beyond each end.
    svg << formatText("<line x1=\"%d.5\" y1=\"%d.5\" x2=\"%d.5\" y2=\"%d.5\" stroke=\"%s\" stroke-width=\"1\" "
                      "stroke-linecap=\"square\"/>\n",
                      l.x1, l.y1, l.x2, l.y2, colourText(l.colour).c_str());
  }
  // A dot of size 6 at (4, 4) becomes a circle centred at (7, 7) with radius 3, filling the square
  // from 4 to 10.
  for (const PictureDot& d : picture.dots)
    svg << formatText("<circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"%s\"/>\n", d.x + d.size / 2.0, d.y + d.size / 2.0,
                      d.size / 2.0, colourText(d.colour).c_str());
  for (const PictureText& t : picture.texts) {
    svg << formatText("<text x=\"%d\" y=\"%d\" font-family=\"%s\" font-size=\"%dpt\" fill=\"%s\" "
                      "dominant-baseline=\"text-before-edge\"",
                      t.x, t.y, escaped(fontFamily).c_str(), fontSize, colourText(t.colour).c_str());
    // SVG rotates clockwise on a y-down canvas, so the angle is negated to turn the text
    // counter-clockwise about its anchor; an angle of 0 writes no transform.
    if (t.angle) svg << formatText(" transform=\"rotate(%d %d %d)\"", -t.angle, t.x, t.y);
    svg << ">" << escaped(toUtf8(t.text)) << "</text>\n";
  }
  svg << "</svg>\n";
  return svg.str();
}
