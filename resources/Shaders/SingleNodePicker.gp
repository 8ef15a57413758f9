#version 150 compatibility
// Captures the index of every node whose disc holds the point vMouse.
layout(points) in;
layout(points, max_vertices = 1) out;
in vec3 vScreen[];
flat in int vIndex[];
uniform vec2 vMouse;
uniform float vHeight;
uniform float viewPortAspect;
out uint pickedIndex;

void main() {
  float radius = vScreen[0].z;
  if (radius < 0.0) return;
  vec2 pixels = (vScreen[0].xy - vMouse) * 0.5 * vec2(vHeight * viewPortAspect, vHeight);
  if (dot(pixels, pixels) > radius * radius) return;
  pickedIndex = uint(vIndex[0]);
  gl_Position = vec4(0.0);
  EmitVertex();
  EndPrimitive();
}
