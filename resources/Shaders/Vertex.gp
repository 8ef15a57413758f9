#version 150 compatibility
// The focus marker: a small cross of relativeSize units around the target.
layout(points) in;
layout(line_strip, max_vertices = 6) out;
uniform mat4 mvpMatrix;
uniform float relativeSize;
void main() {
  vec3 centre = gl_in[0].gl_Position.xyz;
  vec3 axes[3] = vec3[3](vec3(1, 0, 0), vec3(0, 1, 0), vec3(0, 0, 1));
  for (int i = 0; i < 3; ++i) {
    gl_Position = mvpMatrix * vec4(centre - axes[i] * relativeSize, 1.0);
    EmitVertex();
    gl_Position = mvpMatrix * vec4(centre + axes[i] * relativeSize, 1.0);
    EmitVertex();
    EndPrimitive();
  }
}
