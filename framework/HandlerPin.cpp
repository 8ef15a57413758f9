/*
 * Ties a pin to its pin list, which supplies its handler and direction, and keeps the pin's
 * attached streams free of duplicates.
 */
#include "framework/HandlerPin.h"

#include <algorithm>

#include "framework/PinList.h"
#include "framework/Stream.h"
#include "model/Summary.h"

HandlerPin::HandlerPin(PinList& list) : required(list.isInputs()), list_(&list) {}

ZarnHandler& HandlerPin::handler() const { return list_->handler(); }

bool HandlerPin::isInput() const { return list_->isInputs(); }

HandlerPin* HandlerPin::sourcePin() const {
  // Only the first stream counts; any further streams are not consulted here.
  return streams.empty() ? nullptr : &streams.front()->sourcePin();
}

void HandlerPin::attach(Stream* stream) {
  // Attaching a stream twice leaves one entry, so detach only needs to remove the first match.
  if (std::find(streams.begin(), streams.end(), stream) == streams.end()) streams.push_back(stream);
}

bool HandlerPin::detach(Stream* stream) {
  auto it = std::find(streams.begin(), streams.end(), stream);
  if (it == streams.end()) return false;
  streams.erase(it);
  return true;
}

std::wstring summaryText(const HandlerPin& pin) { return summaryText(pin.name, pin.type, pin.data.get()); }
