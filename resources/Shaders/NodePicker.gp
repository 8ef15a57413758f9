#version 150 compatibility
// Captures the index of every node whose centre lies in the rectangle from
// vMouseLeftUpper (the smaller x and y) to vMouseRightLower.
layout(points) in;
layout(points, max_vertices = 1) out;
in vec3 vScreen[];
flat in int vIndex[];
uniform vec2 vMouseLeftUpper;
uniform vec2 vMouseRightLower;
out uint pickedIndex;

void main() {
  vec2 p = vScreen[0].xy;
  if (vScreen[0].z < 0.0 || any(lessThan(p, vMouseLeftUpper)) || any(greaterThan(p, vMouseRightLower))) return;
  pickedIndex = uint(vIndex[0]);
  gl_Position = vec4(0.0);
  EmitVertex();
  EndPrimitive();
}
