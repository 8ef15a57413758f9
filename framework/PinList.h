#pragma once
#include <memory>
#include <vector>

#include "framework/HandlerPin.h"

class ZarnHandler;

// The input or the output pins of one handler, in declaration order.
class PinList {
 public:
  using Pins = std::vector<std::unique_ptr<HandlerPin>>;

  explicit PinList(ZarnHandler& handler) : handler_(&handler) {}
  PinList(const PinList&) = delete;
  PinList& operator=(const PinList&) = delete;

  // Appends n pins with the default settings of their side.
  void append(int n);

  ZarnHandler& handler() const { return *handler_; }
  // True when this is the handler's inputs list.
  bool isInputs() const;
  int size() const { return static_cast<int>(pins_.size()); }
  // Unchecked access; at() throws std::out_of_range.
  HandlerPin& operator[](int index) const { return *pins_[static_cast<size_t>(index)]; }
  HandlerPin& at(int index) const { return *pins_.at(static_cast<size_t>(index)); }
  // The pin's position in the list, or -1 when it is not in it.
  int indexOf(const HandlerPin& pin) const;
  Pins::const_iterator begin() const { return pins_.begin(); }
  Pins::const_iterator end() const { return pins_.end(); }

 private:
  ZarnHandler* handler_;
  Pins pins_;
};
