#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/ZarnObject.h"

class PinList;
class Stream;
class ZarnHandler;

// One input or output pin of a handler. An output pin owns the data object it
// last published; input pins hold no data and read their source's.
class HandlerPin {
 public:
  // Input pins start required, output pins optional.
  explicit HandlerPin(PinList& list);
  HandlerPin(const HandlerPin&) = delete;
  HandlerPin& operator=(const HandlerPin&) = delete;

  PinList& list() const { return *list_; }
  ZarnHandler& handler() const;
  bool isInput() const;

  // The output pin at the far end of the first stream, or null without streams.
  HandlerPin* sourcePin() const;
  // Adds the stream unless present; removes it, telling whether it was there.
  void attach(Stream* stream);
  bool detach(Stream* stream);

  std::unique_ptr<ZarnObject> data;
  std::vector<Stream*> streams;  // in attachment order, each at most once
  ObjectType type = ObjectType::UNKNOWN;  // UNKNOWN on an input pin accepts any type
  std::wstring name = L"?";
  std::wstring label = L"?";
  bool required;
  bool obsolete = true;  // data missing or out of date

 private:
  PinList* list_;
};

// Hover text of a pin: its name, type and a summary of the data it holds.
std::wstring summaryText(const HandlerPin& pin);
