#version 150 compatibility
// The first part of the gizmo pickers' geometry stage: one point in, at
// most one point out capturing the axis hit. Distances are measured in the
// window, in units of half the viewport height; a point behind the camera is
// infinitely far.
layout(points) in;
layout(points, max_vertices = 1) out;
uniform mat4 mvpMatrix;
uniform vec3 position;
uniform float relativeSize;
uniform vec2 vMouse;
uniform float viewPortAspect;
flat out int selectedAxisId;

const float kFar = 1e9;

// Normalised device coordinates with x stretched to the y scale; w < 0: behind.
vec3 seen(vec3 point) {
  vec4 clip = mvpMatrix * vec4(point, 1.0);
  if (clip.w <= 1e-6) return vec3(0.0, 0.0, -1.0);
  return vec3(clip.x / clip.w * viewPortAspect, clip.y / clip.w, 1.0);
}

float distanceToPoint(vec3 point) {
  vec3 p = seen(point);
  if (p.z < 0.0) return kFar;
  return length(p.xy - vMouse * vec2(viewPortAspect, 1.0));
}

float distanceToSegment(vec3 from, vec3 to) {
  vec3 a = seen(from), b = seen(to);
  if (a.z < 0.0 || b.z < 0.0) return kFar;
  vec2 m = vMouse * vec2(viewPortAspect, 1.0);
  vec2 ab = b.xy - a.xy;
  float t = dot(ab, ab) > 0.0 ? clamp(dot(m - a.xy, ab) / dot(ab, ab), 0.0, 1.0) : 0.0;
  return length(m - (a.xy + t * ab));
}

// Whether the axis of relativeSize units is seen nearly end-on: dragging
// along it could not follow the mouse.
bool seenEndOn(vec3 axis) {
  vec3 a = seen(position), b = seen(position + axis * relativeSize);
  return a.z < 0.0 || b.z < 0.0 || length(b.xy - a.xy) < 0.05;
}

// Captures the axis as hit.
void emitHit(int axis) {
  selectedAxisId = axis;
  gl_Position = vec4(0.0);
  EmitVertex();
  EndPrimitive();
}
