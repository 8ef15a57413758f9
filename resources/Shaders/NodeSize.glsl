// The apparent diameter in pixels of a node of the given size at clip depth w.
// A node of size 1 is 0.5 units across.
float nodePixelSize(float size, float sizeFactor, float vHeight, float w) {
  return clamp(size * sizeFactor * 0.5 * vHeight * 1.6 / max(w, 1e-3), 2.0, 256.0);
}
