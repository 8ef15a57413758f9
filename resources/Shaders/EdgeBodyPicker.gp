#version 150 compatibility
// A line is picked when both its ends lie in the rectangle from
// vMouseLeftUpper (the smaller x and y) to vMouseRightLower.
uniform vec2 vMouseLeftUpper;
uniform vec2 vMouseRightLower;
vec2 toPixels(vec2 ndc);

bool picked(vec2 a, vec2 b, float halfWidth, float radiusA, float radiusB) {
  vec2 low = toPixels(vMouseLeftUpper), high = toPixels(vMouseRightLower);
  return all(greaterThanEqual(min(a, b), low)) && all(lessThanEqual(max(a, b), high));
}
