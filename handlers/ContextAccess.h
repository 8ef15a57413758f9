#pragma once
#include <memory>

#include "framework/HandlerContext.h"

// The given context, or a new empty one when none was given, for handlers
// that keep their parameters in it.
inline std::unique_ptr<HandlerContext> orEmptyContext(std::unique_ptr<HandlerContext> context) {
  return context ? std::move(context) : std::make_unique<HandlerContext>();
}
