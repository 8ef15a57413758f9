// Shared by the node vertex stages, after their setting (fadeWithDepth) and NodeSize.glsl:
// node gl_VertexID as a point sprite of its size, in its colour.
in uint nodeFlags;
in uint shapeLayer;
in vec3 nodeColor;
uniform mat4 mvpMatrix;
uniform float vHeight;
uniform float sizeFactor;
uniform sampler2DRect positionTex;
out vec4 vColor;

void main() {
  vec4 node = texelFetch(positionTex, ivec2(gl_VertexID % 2048, gl_VertexID / 2048));
  gl_Position = mvpMatrix * vec4(node.xyz, 1.0);
  // A node of size 1 is 0.5 units across: its apparent size in pixels.
  float w = max(gl_Position.w, 1e-3);
  gl_PointSize = nodePixelSize(node.w, sizeFactor, vHeight, w);
  vec3 colour = nodeFlags != 0u ? vec3(1.0, 1.0, 0.0) : nodeColor;
  if (fadeWithDepth) colour *= clamp(60.0 / (w + 10.0), 0.15, 1.0);
  vColor = vec4(colour, 1.0);
}
