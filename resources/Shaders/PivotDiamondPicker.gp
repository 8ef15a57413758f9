// A scale handle is hit within its diamond, unless its axis is seen end-on.
in vec3 axisDirection[];
in float axisParameter[];
flat in int axisId[];

void main() {
  if (!seenEndOn(axisDirection[0]) &&
      distanceToPoint(position + axisDirection[0] * relativeSize * axisParameter[0]) < 0.045)
    emitHit(axisId[0]);
}
