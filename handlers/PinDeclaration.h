#pragma once
#include "framework/HandlerPin.h"
#include "framework/PinOperations.h"

// Names a pin and sets its type, as a handler constructor declares its pins.
inline void declarePin(HandlerPin& pin, const wchar_t* name, const wchar_t* label, int type) {
  pin.name = name;
  pin.label = label;
  setPinType(type, pin);
}
