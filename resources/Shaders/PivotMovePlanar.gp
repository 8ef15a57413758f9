#version 150 compatibility
// The handle of the planar move: a small square facing the camera at the pivot.
layout(points) in;
layout(line_strip, max_vertices = 5) out;
uniform mat4 mvpMatrix;
uniform vec3 position;
uniform float iViewPortAspect;
out vec4 fColour;

void main() {
  vec4 centre = mvpMatrix * vec4(position, 1.0);
  vec2 half_ = vec2(0.03 * iViewPortAspect, 0.03) * centre.w;
  vec2 corners[5] = vec2[5](vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, 1), vec2(-1, -1));
  fColour = vec4(1.0, 1.0, 1.0, 1.0);
  for (int i = 0; i < 5; ++i) {
    gl_Position = centre + vec4(corners[i] * half_, 0.0, 0.0);
    EmitVertex();
  }
  EndPrimitive();
}
