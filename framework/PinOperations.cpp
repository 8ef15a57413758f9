#include "framework/PinOperations.h"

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
  // One wave per outermost call: a handler reached again through another
  // path or around a cycle is already marked, so a wave costs one visit per
  // handler and stream, not one per path.
  static unsigned wave = 0;
  static int depth = 0;
  if (depth == 0) ++wave;
  if (handler.obsoleteWave_ == wave) return;
  handler.obsoleteWave_ = wave;
  struct Nested {
    Nested() { ++depth; }
    ~Nested() { --depth; }
  } nested;
  for (const auto& pin : handler.outputs) {
    pin->obsolete = true;
    notifyStreams(*pin);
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
