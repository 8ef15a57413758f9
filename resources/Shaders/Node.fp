#version 150 compatibility
// A node: its shape layer's colour times the node's colour, shaded by the
// layer's depth; transparent parts of the shape are not drawn.
in vec4 vColor;
flat in uint vLayer;
uniform sampler2DArray shapeTex;
uniform sampler2DArray shapeDepth;
out vec4 fragColor;
void main() {
  vec3 at = vec3(gl_PointCoord, float(vLayer));
  vec4 shape = texture(shapeTex, at);
  if (shape.a < 0.5) discard;
  fragColor = vec4(vColor.rgb * shape.rgb * texture(shapeDepth, at).r, 1.0);
}
