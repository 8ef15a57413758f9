// A move axis is hit along its outer part, from a quarter to the arrow's tip,
// unless it is seen end-on.
in vec3 axisDirection[];
flat in int axisId[];

void main() {
  vec3 axis = axisDirection[0];
  if (!seenEndOn(axis) &&
      distanceToSegment(position + axis * relativeSize * 0.25, position + axis * relativeSize * 1.02) < 0.035)
    emitHit(axisId[0]);
}
