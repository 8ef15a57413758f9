#version 150 compatibility
// A rotation handle: the circle of radius relativeSize about the axis.
layout(points) in;
layout(line_strip, max_vertices = 41) out;
in vec3 axisDirection[];
in vec4 axisColour[];
uniform mat4 mvpMatrix;
uniform vec3 position;
uniform float relativeSize;
out vec4 fColour;

void main() {
  vec3 axis = axisDirection[0];
  vec3 u = normalize(cross(axis, abs(axis.x) < 0.9 ? vec3(1, 0, 0) : vec3(0, 1, 0)));
  vec3 v = cross(axis, u);
  fColour = axisColour[0];
  for (int i = 0; i <= 40; ++i) {
    float angle = 6.2831853 * float(i) / 40.0;
    gl_Position = mvpMatrix * vec4(position + (cos(angle) * u + sin(angle) * v) * relativeSize, 1.0);
    EmitVertex();
  }
  EndPrimitive();
}
