#pragma once
#include <exception>
#include <string>

#include "framework/ZarnHandler.h"
#include "model/TextConversion.h"

// Runs a window event's call on a handler; what it throws goes to the
// handler's log instead of leaving the event handler.
template <typename Call>
void callHandler(ZarnHandler& handler, Call call) {
  try {
    call();
  } catch (const std::exception& error) {
    handler.log(fromUtf8(error.what()) + L"\n");
  }
}
