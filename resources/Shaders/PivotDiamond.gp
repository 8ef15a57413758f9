#version 150 compatibility
// A scale handle: a diamond facing the camera at parameter × relativeSize
// along the axis.
layout(points) in;
layout(triangle_strip, max_vertices = 4) out;
in vec3 axisDirection[];
in vec4 axisColour[];
in float axisParameter[];
uniform mat4 mvpMatrix;
uniform vec3 position;
uniform float relativeSize;
uniform float iViewPortAspect;
out vec4 fColour;

void main() {
  vec4 centre = mvpMatrix * vec4(position + axisDirection[0] * relativeSize * axisParameter[0], 1.0);
  vec2 half_ = vec2(0.04 * iViewPortAspect, 0.04) * centre.w;
  fColour = axisColour[0];
  gl_Position = centre + vec4(-half_.x, 0, 0, 0);
  EmitVertex();
  gl_Position = centre + vec4(0, -half_.y, 0, 0);
  EmitVertex();
  gl_Position = centre + vec4(0, half_.y, 0, 0);
  EmitVertex();
  gl_Position = centre + vec4(half_.x, 0, 0, 0);
  EmitVertex();
  EndPrimitive();
}
