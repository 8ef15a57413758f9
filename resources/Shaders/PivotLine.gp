#version 150 compatibility
// An axis: a line of relativeSize units from the pivot.
layout(points) in;
layout(line_strip, max_vertices = 2) out;
in vec3 axisDirection[];
in vec4 axisColour[];
uniform mat4 mvpMatrix;
uniform vec3 position;
uniform float relativeSize;
out vec4 fColour;

void main() {
  fColour = axisColour[0];
  gl_Position = mvpMatrix * vec4(position, 1.0);
  EmitVertex();
  gl_Position = mvpMatrix * vec4(position + axisDirection[0] * relativeSize, 1.0);
  EmitVertex();
  EndPrimitive();
}
