#pragma once
#include <vector>

// Where the planner draws one socket, relative to the box's top-left corner.
struct SocketLayout {
  int centreX = 0;
  int centreY = 0;
  int labelX = 0;
  int labelY = 0;
};

// Box geometry of a handler, computed by the planner when the box is first
// drawn and recomputed after the planner clears `valid`.
struct HandlerLayout {
  int titleWidth = 0;
  int titleHeight = 0;
  int boxWidth = 0;
  int boxHeight = 0;
  int titleX = 10;
  int titleY = 3;
  bool valid = false;
  std::vector<SocketLayout> inputSockets;
  std::vector<SocketLayout> outputSockets;
};
