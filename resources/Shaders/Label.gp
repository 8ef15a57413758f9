#version 150 compatibility
// A label as a quad of its text's size (times scale) in pixels, to the right
// of its node and centred on it vertically, textured from its atlas row.
layout(points) in;
layout(triangle_strip, max_vertices = 4) out;
in float vRadius[];
in float vSlot[];
in float vWidth[];
uniform vec2 viewport;
uniform float scale;
uniform float lineHeight;
uniform vec2 atlasSize;
out vec2 texCoord;
void main() {
  vec4 centre = gl_in[0].gl_Position;
  if (centre.w <= 0.0 || vWidth[0] <= 0.0) return;
  vec2 pixel = 2.0 / viewport;  // one pixel in normalised device units
  float left = vRadius[0] + 2.0;
  float width = vWidth[0] * scale;
  float halfHeight = 0.5 * lineHeight * scale;
  float top = vSlot[0] * lineHeight / atlasSize.y;
  float bottom = (vSlot[0] + 1.0) * lineHeight / atlasSize.y;
  float right = vWidth[0] / atlasSize.x;
  vec2 corners[4] = vec2[4](vec2(left, halfHeight), vec2(left, -halfHeight), vec2(left + width, halfHeight), vec2(left + width, -halfHeight));
  vec2 coords[4] = vec2[4](vec2(0.0, top), vec2(0.0, bottom), vec2(right, top), vec2(right, bottom));
  for (int k = 0; k < 4; ++k) {
    gl_Position = centre + vec4(corners[k] * pixel * centre.w, 0.0, 0.0);
    texCoord = coords[k];
    EmitVertex();
  }
  EndPrimitive();
}
