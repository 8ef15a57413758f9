/*
 * Renders a HierarchyPicture into SVG text and checks, by substring search, that the background,
 * each rect, line, dot and text comes out as its element with the expected coordinates, colour and
 * escaping.
 */
#include <gtest/gtest.h>

#include <string>

#include "handlers/hierarchy/engine/PictureSvg.h"

// Each kind of shape becomes its SVG element at the pixels the window covers.
TEST(PictureSvg, EveryShapeAtItsPixels) {
  HierarchyPicture picture;
  picture.width = 300;
  picture.height = 108;
  picture.background = {255, 255, 255};
  picture.rects.push_back({0, 10, 300, 80, {215, 215, 215}});
  picture.lines.push_back({10, 84, 150, 84, {0, 0, 0}});
  picture.dots.push_back({7, 101, 6, {255, 0, 0}});
  picture.texts.push_back({L"a<b & \"c\"", 20, 30, 0, {0, 0, 0}});
  picture.texts.push_back({L"\u00e9t\u00e9", 40, 50, -90, {0, 0, 255}});
  // Rects and lines shift by half a pixel and rects shrink by one, so 300 by 80 at (0,10) becomes
  // 299 by 79 at (0.5,10.5); the dot of size 6 at (7,101) becomes a circle of radius 3 centred at
  // (10,104); the text angle -90 is written as rotate(90 ...).
  const std::string svg = pictureSvg(picture, "Arial", 10);
  const char* expected[] = {
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"108\" viewBox=\"0 0 300 108\">",
      "<rect x=\"0\" y=\"0\" width=\"300\" height=\"108\" fill=\"rgb(255,255,255)\"/>",
      "<rect x=\"0.5\" y=\"10.5\" width=\"299\" height=\"79\" fill=\"rgb(215,215,215)\" stroke=\"rgb(215,215,215)\"/>",
      "<line x1=\"10.5\" y1=\"84.5\" x2=\"150.5\" y2=\"84.5\" stroke=\"rgb(0,0,0)\"",
      "<circle cx=\"10\" cy=\"104\" r=\"3\" fill=\"rgb(255,0,0)\"/>",
      ">a&lt;b &amp; &quot;c&quot;</text>",
      "transform=\"rotate(90 40 50)\">\xc3\xa9t\xc3\xa9</text>",
      "</svg>",
  };
  for (const char* element : expected) {
    SCOPED_TRACE(element);
    EXPECT_NE(svg.find(element), std::string::npos) << svg;
  }
}
