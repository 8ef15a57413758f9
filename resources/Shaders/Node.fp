#version 150 compatibility
// A round node, shaded towards its rim.
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec2 p = gl_PointCoord * 2.0 - 1.0;
  float r2 = dot(p, p);
  if (r2 > 1.0) discard;
  fragColor = vec4(vColor.rgb * (1.0 - 0.35 * r2 * r2), 1.0);
}
