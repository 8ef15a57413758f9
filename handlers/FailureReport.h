#pragma once
#include <exception>

#include "framework/ZarnHandler.h"
#include "model/TextConversion.h"

// Runs work(); an exception it throws becomes the handler's reported failure,
// with the exception's text as the message. Returns whether work completed.
template <typename Work>
bool reportingFailure(ZarnHandler& handler, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    handler.reportFailure(toWide(error.what()));
    return false;
  }
}
