#version 150 compatibility
// The angle swept while rotating: a sector of radius relativeSize from the
// start direction (axisNormal) turned by axisParameter radians about the axis.
layout(points) in;
layout(triangle_strip, max_vertices = 66) out;
in vec3 axisDirection[];
in vec4 axisColour[];
in float axisParameter[];
in vec3 axisNormal[];
uniform mat4 mvpMatrix;
uniform vec3 position;
uniform float relativeSize;
out vec4 fColour;

void main() {
  vec3 axis = axisDirection[0];
  vec3 start = axisNormal[0];
  vec3 side = cross(axis, start);
  vec4 centre = mvpMatrix * vec4(position, 1.0);
  fColour = vec4(axisColour[0].rgb, 0.45);
  for (int i = 0; i <= 32; ++i) {
    float angle = axisParameter[0] * float(i) / 32.0;
    gl_Position = mvpMatrix * vec4(position + (cos(angle) * start + sin(angle) * side) * relativeSize, 1.0);
    EmitVertex();
    gl_Position = centre;
    EmitVertex();
  }
  EndPrimitive();
}
