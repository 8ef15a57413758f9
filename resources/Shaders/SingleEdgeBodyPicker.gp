#version 150 compatibility
// A line is picked when the point vMouse is within its half width (at least
// 3 pixels) of it and outside the discs of its end nodes.
uniform vec2 vMouse;
vec2 toPixels(vec2 ndc);

bool picked(vec2 a, vec2 b, float halfWidth, float radiusA, float radiusB) {
  vec2 m = toPixels(vMouse);
  if (distance(m, a) <= radiusA || distance(m, b) <= radiusB) return false;
  vec2 ab = b - a;
  float t = dot(ab, ab) > 0.0 ? clamp(dot(m - a, ab) / dot(ab, ab), 0.0, 1.0) : 0.0;
  return distance(a + t * ab, m) <= max(halfWidth, 3.0);
}
