#pragma once
#include <string>

#include "handlers/hierarchy/engine/HierarchyPicture.h"

// The picture as an SVG document (UTF-8), drawn as the window draws it:
// background, rectangles, lines (both ends covered), dots and texts in the
// given font, each text's top-left corner at its anchor, turned
// counter-clockwise by its angle.
std::string pictureSvg(const HierarchyPicture& picture, const std::string& fontFamily, int fontSize);
