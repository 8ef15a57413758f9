/*
 * Keeps every finished handler with its message, the concatenated log, each changed stream and a
 * repaint count, so tests can inspect them. link joins one output pin to one input pin.
 */
#pragma once
// An execution manager stand-in that records what handlers tell it and joins
// pins the way the manager does.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ExecutionManagerInterface.h"
#include "framework/Stream.h"
#include "framework/ZarnHandler.h"

class RecordingOwner : public ExecutionManagerInterface {
 public:
  void handlerFinished(ZarnHandler& handler, const std::wstring& message) override {
    finished.emplace_back(&handler, message);
  }
  void log(const std::wstring& message) override { logged += message; }
  void streamChanged(Stream& stream) override { changed.push_back(&stream); }
  void requestRepaint() override { ++repaints; }

  // Both pins are attached to the stream before either handler hears of the connection in
  // pinConnected.
  Stream& link(ZarnHandler& source, int out, ZarnHandler& sink, int in) {
    streams.push_back(std::make_unique<Stream>(this));
    Stream& stream = *streams.back();
    stream.sourceList = &source.outputs;
    stream.sourceIndex = out;
    stream.sinkList = &sink.inputs;
    stream.sinkIndex = in;
    stream.sourcePin().attach(&stream);
    stream.sinkPin().attach(&stream);
    source.pinConnected(stream.sourcePin());
    sink.pinConnected(stream.sinkPin());
    return stream;
  }

  std::vector<std::pair<ZarnHandler*, std::wstring>> finished;
  std::wstring logged;
  std::vector<Stream*> changed;
  int repaints = 0;
  // The streams are held through unique_ptr, so the Stream addresses the pins keep stay the same
  // as the vector grows.
  std::vector<std::unique_ptr<Stream>> streams;
};
