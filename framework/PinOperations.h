#pragma once
#include "model/ObjectType.h"

class HandlerPin;
class PinList;
class ZarnHandler;
class ZarnObject;

// How data and out-of-date marks move along streams.

// Sets the pin's type, tells the owners of its streams, then the handler
// (pinTypeChanged with the old type).
void setPinType(ObjectType type, HandlerPin& pin);

// Stores object on an output pin (taking ownership; the previous object is
// deleted unless it is the same), makes the pin current and notifies streams.
void publish(ZarnObject* object, HandlerPin& outputPin);

// For each stream of the pin: the owner's streamChanged, then inputChanged on
// the handler at the sink end.
void notifyStreams(HandlerPin& pin);
// notifyStreams for the streams whose sink belongs to another handler than skipped.
void notifyStreamsExcept(HandlerPin& pin, const ZarnHandler& skipped);

// Marks every output pin obsolete and notifies its streams; through the
// default inputChanged this reaches everything downstream, handler after
// handler from a work list (no recursion, however long the chain). Each
// handler is marked once per call, however many paths or cycles lead to it;
// downstream of a handler whose outputs were all obsolete already is not
// visited again (its sinks were told when they became obsolete).
void markOutputsObsolete(ZarnHandler& handler);

// True when every input pin has a current source on its first stream or is
// unconnected and optional.
bool inputsReady(const PinList& inputs);
