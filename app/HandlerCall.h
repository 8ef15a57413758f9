#pragma once
#include <exception>
#include <iostream>
#include <string>

#include "framework/ZarnHandler.h"
#include "model/TextConversion.h"

// Runs the work of a window event for a handler (null when the widget has no
// owner); what it throws goes to the handler's log, or to standard error
// without one, instead of leaving the event handler.
template <typename Work>
void callHandler(const ZarnHandler* handler, Work work) {
  try {
    work();
  } catch (const std::exception& error) {
    if (handler)
      handler->log(fromUtf8(error.what()) + L"\n");
    else
      std::cerr << error.what() << '\n';
  }
}
