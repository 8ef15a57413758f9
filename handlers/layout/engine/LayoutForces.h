#pragma once

// Force parameters of the spring embedder, read afresh at every iteration.
struct LayoutForces {
  float temperature = 10.0f;  // starting temperature T0
  float attraction = 1.0f;    // A
  float repulsion = 10.0f;    // R
  float stepFactor = 0.05f;   // S
  float minMaxDisp = 50.0f;   // D: a stage converges when no uncut move exceeds it
};
