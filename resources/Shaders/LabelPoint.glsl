// After NodeSize.glsl: a label's node (0-based `index`) in clip space, with
// its radius in pixels, the label's atlas slot and text width.
in uint index;
in uint labelSlot;
in float labelWidth;
uniform sampler2DRect positionTex;
uniform mat4 mvpMatrix;
uniform vec2 viewport;
uniform float sizeFactor;
out float vRadius;
out float vSlot;
out float vWidth;
void main() {
  int i = int(index);
  vec4 node = texelFetch(positionTex, ivec2(i % 2048, i / 2048));
  gl_Position = mvpMatrix * vec4(node.xyz, 1.0);
  vRadius = 0.5 * nodePixelSize(node.w, sizeFactor, viewport.y, gl_Position.w);
  vSlot = float(labelSlot);
  vWidth = labelWidth;
}
