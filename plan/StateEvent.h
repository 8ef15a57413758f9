#pragma once

// Event numbers shared by every state machine of the program. An event record
// is element 0 = the number, then the payload.
enum StateEvent : int {
  EVENT_NONE = 0,
  EVENT_TICK = 20,  // timer tick (planner: pointer inside the panel)
  EVENT_RUN = 27,   // start, or resume
  EVENT_PAUSE = 41,
  EVENT_STOP = 48,  // terminate by the user
  EVENT_TERMINATE_BY_ERROR = 55,
  EVENT_TICK_OUTSIDE = 63,        // planner tick, pointer outside the panel
  EVENT_REDRAW = 71,              // network view contents changed
  EVENT_KEY_HELD = 79,            // key code
  EVENT_LEFT_DOWN = 95,           // x, y
  EVENT_LEFT_DOUBLE_CLICK = 102,  // x, y
  EVENT_RIGHT_DOWN = 109,         // x, y
  EVENT_LEFT_UP = 116,            // x, y
  EVENT_RIGHT_UP = 123,           // x, y
  EVENT_WHEEL = 130,              // x, y, wheel rotation
  EVENT_MOTION = 138,             // x, y
  EVENT_ESCAPE = 145,
  EVENT_KEY_DOWN = 161,  // key code
  EVENT_KEY_UP = 168,    // key code
};
