#pragma once
#include <memory>
#include <string>

#include "framework/ZarnHandler.h"
#include "framework/definitions/ContextValues.h"

// The given context, or a new empty one when none was given, for handlers
// that keep their parameters in it.
inline std::unique_ptr<HandlerContext> orEmptyContext(std::unique_ptr<HandlerContext> context) {
  return context ? std::move(context) : std::make_unique<HandlerContext>();
}

// The value of the single-value object T under key in the handler's context,
// or fallback when the handler has no context or the key holds no T.
template <typename T, typename V>
V contextValue(const ZarnHandler& handler, const std::wstring& key, V fallback) {
  if (handler.context()) readValue<T>(*handler.context(), key, fallback);
  return fallback;
}
