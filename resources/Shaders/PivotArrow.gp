#version 150 compatibility
// The head of a move axis: a cone from 0.78 to 1.0 of the axis, shaded around.
layout(points) in;
layout(triangle_strip, max_vertices = 26) out;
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
  vec3 tip = position + axis * relativeSize;
  vec3 base = position + axis * relativeSize * 0.78;
  float radius = relativeSize * 0.07;
  for (int i = 0; i <= 12; ++i) {
    float angle = 6.2831853 * float(i) / 12.0;
    vec3 rim = cos(angle) * u + sin(angle) * v;
    fColour = vec4(axisColour[0].rgb * (0.65 + 0.35 * rim.y), 1.0);
    gl_Position = mvpMatrix * vec4(base + rim * radius, 1.0);
    EmitVertex();
    fColour = axisColour[0];
    gl_Position = mvpMatrix * vec4(tip, 1.0);
    EmitVertex();
  }
  EndPrimitive();
}
