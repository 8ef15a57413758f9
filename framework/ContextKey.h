#pragma once
#include <memory>
#include <string>

#include "framework/HandlerContext.h"

// A named parameter of a handler context, declared once and used by the
// handler and its definition panel alike.
class ContextKeyBase {
 public:
  explicit ContextKeyBase(const wchar_t* name) : name(name) {}
  ContextKeyBase(const ContextKeyBase&) = delete;
  ContextKeyBase& operator=(const ContextKeyBase&) = delete;
  virtual ~ContextKeyBase() = default;

  // Puts a new object holding the default under the key, replacing whatever it held.
  virtual void reset(HandlerContext& context) const = 0;
  // Puts the default under the key unless the key holds an object of the key's type.
  void ensure(HandlerContext& context) const {
    if (!holdsOwnType(context)) reset(context);
  }
  virtual bool holdsOwnType(const HandlerContext& context) const = 0;

  const wchar_t* const name;  // upper case, as plan files store it
};

// A key holding an object T. With a single-value T (SimpleInt, SimpleDouble,
// ..., whose field is `value`) use ContextKey; ObjectKey<T> defaults to T().
template <typename T>
class ObjectKey : public ContextKeyBase {
 public:
  using ContextKeyBase::ContextKeyBase;

  void reset(HandlerContext& context) const override { context.setParameter(name, std::make_unique<T>()); }
  bool holdsOwnType(const HandlerContext& context) const override { return object(context) != nullptr; }
  T* object(const HandlerContext& context) const { return context.parameter<T>(name); }
};

// A key holding a single-value object T, with the value used where a
// context lacks the key (the value a new definition starts from).
template <typename T>
class ContextKey : public ContextKeyBase {
 public:
  using Value = decltype(T::value);

  ContextKey(const wchar_t* name, Value fallback) : ContextKeyBase(name), fallback(std::move(fallback)) {}

  void reset(HandlerContext& context) const override {
    context.setParameter(name, std::make_unique<T>(fallback));
  }
  bool holdsOwnType(const HandlerContext& context) const override {
    return context.parameter<T>(name) != nullptr;
  }

  // The value under the key, or the fallback when there is no context or the
  // key holds no T.
  Value read(const HandlerContext* context) const {
    Value value = fallback;
    if (context) readInto(*context, value);
    return value;
  }
  // Copies the value under the key into out when the key holds a T; else leaves out.
  template <typename V>
  void readInto(const HandlerContext& context, V& out) const {
    if (const T* object = context.parameter<T>(name)) out = object->value;
  }
  // Writes the value into the T under the key, replacing whatever else the key holds.
  void store(HandlerContext& context, const Value& value) const {
    if (T* object = context.parameter<T>(name))
      object->value = value;
    else
      context.setParameter(name, std::make_unique<T>(value));
  }

  const Value fallback;
};
