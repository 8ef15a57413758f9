// A rotation handle is hit along its circle.
in vec3 axisDirection[];
flat in int axisId[];

void main() {
  vec3 axis = axisDirection[0];
  vec3 u = normalize(cross(axis, abs(axis.x) < 0.9 ? vec3(1, 0, 0) : vec3(0, 1, 0)));
  vec3 v = cross(axis, u);
  float nearest = 1e9;
  vec3 previous = position + u * relativeSize;
  for (int i = 1; i <= 40; ++i) {
    float angle = 6.2831853 * float(i) / 40.0;
    vec3 next = position + (cos(angle) * u + sin(angle) * v) * relativeSize;
    nearest = min(nearest, distanceToSegment(previous, next));
    previous = next;
  }
  if (nearest < 0.03) emitHit(axisId[0]);
}
