/*
 * Grows a handler's pin list and finds a pin's side and position by comparing addresses.
 */
#include "framework/PinList.h"

#include "framework/ZarnHandler.h"

void PinList::append(int n) {
  for (int i = 0; i < n; ++i) pins_.push_back(std::make_unique<HandlerPin>(*this));
}

// Only the handler's own inputs member counts as the inputs list.
bool PinList::isInputs() const { return &handler_->inputs == this; }

int PinList::indexOf(const HandlerPin& pin) const {
  for (int index = 0; index < size(); ++index)
    if (pins_[static_cast<size_t>(index)].get() == &pin) return index;
  return -1;
}
