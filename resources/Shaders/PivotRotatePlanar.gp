#version 150 compatibility
// The handle of the planar rotation: a ring facing the camera around the pivot.
layout(points) in;
layout(line_strip, max_vertices = 49) out;
uniform mat4 mvpMatrix;
uniform vec3 position;
uniform float iViewPortAspect;
out vec4 fColour;

void main() {
  vec4 centre = mvpMatrix * vec4(position, 1.0);
  fColour = vec4(1.0, 1.0, 1.0, 1.0);
  for (int i = 0; i <= 48; ++i) {
    float angle = 6.2831853 * float(i) / 48.0;
    gl_Position = centre + vec4(cos(angle) * 0.42 * iViewPortAspect, sin(angle) * 0.42, 0.0, 0.0) * centre.w;
    EmitVertex();
  }
  EndPrimitive();
}
