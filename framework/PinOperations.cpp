#include "framework/PinOperations.h"

#include <algorithm>
#include <deque>

#include "framework/ExecutionManagerInterface.h"
#include "framework/Stream.h"
#include "framework/ZarnHandler.h"

namespace {
// Tells the owner and the sink of every stream of pin, except sinks of skipped (may be null).
void notifySinks(HandlerPin& pin, const ZarnHandler* skipped) {
  for (Stream* stream : pin.streams) {
    HandlerPin& sink = stream->sinkPin();
    if (&sink.handler() == skipped) continue;
    if (stream->owner) stream->owner->streamChanged(*stream);
    sink.handler().inputChanged(sink);
  }
}
}  // namespace

void setPinType(ObjectType type, HandlerPin& pin) {
  const ObjectType oldType = pin.type;
  pin.type = type;
  for (Stream* stream : pin.streams)
    if (stream->owner) stream->owner->streamChanged(*stream);
  pin.handler().pinTypeChanged(pin, oldType);
}

void publish(ZarnObject* object, HandlerPin& outputPin) {
  if (outputPin.data.get() != object) outputPin.data.reset(object);
  outputPin.obsolete = false;
  notifyStreams(outputPin);
}

void notifyStreams(HandlerPin& pin) { notifySinks(pin, nullptr); }

void notifyStreamsExcept(HandlerPin& pin, const ZarnHandler& skipped) { notifySinks(pin, &skipped); }

void markOutputsObsolete(ZarnHandler& handler) {
  // One wave per outermost call, walked with a work list: a handler reached
  // from inside the wave (the default inputChanged of a sink) is queued, not
  // entered, so a chain of any length needs no stack. A handler reached again
  // through another path or around a cycle is already marked, and one whose
  // outputs were all obsolete before has had its sinks told then: a wave costs
  // one visit per handler and stream it changes, not one per path.
  static unsigned wave = 0;
  static std::deque<ZarnHandler*>* queued = nullptr;
  if (queued) {
    queued->push_back(&handler);
    return;
  }
  std::deque<ZarnHandler*> work{&handler};
  queued = &work;
  struct Unqueue {
    ~Unqueue() { queued = nullptr; }
  } unqueue;
  ++wave;
  while (!work.empty()) {
    ZarnHandler* next = work.front();
    work.pop_front();
    if (next->obsoleteWave_ == wave) continue;
    next->obsoleteWave_ = wave;
    const bool allObsolete = std::all_of(next->outputs.begin(), next->outputs.end(),
                                         [](const auto& pin) { return pin->obsolete; });
    if (allObsolete && next != &handler) continue;
    for (const auto& pin : next->outputs) {
      pin->obsolete = true;
      notifyStreams(*pin);
    }
  }
}

bool inputsReady(const PinList& inputs) {
  for (const auto& pin : inputs) {
    if (pin->streams.empty()) {
      if (pin->required) return false;
    } else if (pin->sourcePin()->obsolete) {
      return false;
    }
  }
  return true;
}
