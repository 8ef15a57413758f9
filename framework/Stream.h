#pragma once
#include "framework/PinList.h"

class ExecutionManagerInterface;

// A connection from an output pin of one handler to an input pin of another.
// Owned by the execution manager; referenced from both pins' stream lists.
class Stream {
 public:
  explicit Stream(ExecutionManagerInterface* owner) : owner(owner) {}
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  HandlerPin& sourcePin() const { return (*sourceList)[sourceIndex]; }
  HandlerPin& sinkPin() const { return (*sinkList)[sinkIndex]; }

  ExecutionManagerInterface* owner;
  PinList* sourceList = nullptr;  // outputs of the upstream handler
  int sourceIndex = -1;
  PinList* sinkList = nullptr;  // inputs of the downstream handler
  int sinkIndex = -1;
};
