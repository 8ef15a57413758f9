/*
 * Gives every handler box its shared behaviour: pins built from its description, a reaction to
 * connections and input changes that abandons work and marks outputs obsolete downstream,
 * connection checks, reporting the end of a run, and saving the box to XML. Calls that need the
 * execution manager skip it when there is no owner. The handler owns its parameter containers and
 * sets itself as their owner when each is added.
 */
#include "framework/ZarnHandler.h"

#include "framework/ExecutionManagerInterface.h"
#include "framework/PinOperations.h"
#include "framework/ProgressReporter.h"
#include "framework/Stream.h"
#include "io/PlanFolder.h"
#include "io/XmlObjectWriter.h"
#include "io/XmlWriterCalls.h"
#include "model/TextConversion.h"

namespace {

void declarePins(PinList& list, const std::vector<PinDescription>& pins) {
  // Fills pins from index 0, so it expects an empty list, as the constructor supplies.
  list.append(static_cast<int>(pins.size()));
  for (size_t i = 0; i < pins.size(); ++i) {
    HandlerPin& pin = list[static_cast<int>(i)];
    pin.name = pins[i].name;
    pin.label = pins[i].label;
    pin.type = pins[i].type;
    // Without a value in the description, required keeps the side's default.
    if (pins[i].required) pin.required = *pins[i].required;
  }
}

}  // namespace

ZarnHandler::ZarnHandler(const HandlerDescription& description, ExecutionManagerInterface* owner,
                         std::unique_ptr<HandlerContext> context, int x, int y)
    : inputs(*this),
      outputs(*this),
      description(description.boxDescription),
      x(x),
      y(y),
      described_(&description),
      owner_(owner),
      context_(std::move(context)) {
  declarePins(inputs, description.inputs);
  declarePins(outputs, description.outputs);
}

ZarnHandler::~ZarnHandler() {
  // Destroys the containers explicitly, and then the context, before the other members go.
  parameterContainers_.clear();
  context_.reset();
}

void ZarnHandler::setSelected(bool selected) {
  for (const auto& container : parameterContainers_) {
    container->setHighlighted(selected);
    // An unselected handler's containers stay shown only when pinParameters is set.
    container->setShown(pinParameters || selected);
  }
}

void ZarnHandler::pinConnected(HandlerPin& pin) {
  // Only a change on an input side affects what this handler computes.
  if (!pin.isInput()) return;
  abandonWork();
  markOutputsObsolete(*this);
}

void ZarnHandler::pinDisconnected(HandlerPin& pin) { pinConnected(pin); }

void ZarnHandler::inputChanged(HandlerPin& /*pin*/) {
  // Obsolete outputs reach downstream handlers through this same default, which
  // markOutputsObsolete queues instead of recursing.
  abandonWork();
  markOutputsObsolete(*this);
}

void ZarnHandler::refreshPanelCaptions() {
  for (const auto& container : parameterContainers_) container->refreshCaption();
}

// Writes attributes onto the element the caller has started, then BOX with a nested POSITION, and
// last the context's parameters when there is a context.
void ZarnHandler::writeXml(xmlTextWriterPtr writer, int index) const {
  writeXmlAttribute(writer, "INDEX", index);
  writeXmlAttribute(writer, "TYPE", handlerType());
  writeXmlAttribute(writer, "DESCRIPTION", toUtf8(description));
  writeXmlAttribute(writer, "PIN_PARAMETERS", pinParameters ? 1 : 0);
  startXmlElement(writer, "BOX");
  startXmlElement(writer, "POSITION");
  writeXmlAttribute(writer, "X", x);
  writeXmlAttribute(writer, "Y", y);
  endXmlElement(writer);
  endXmlElement(writer);
  if (context_) writeContext(context_->parameters(), writer);
}

void ZarnHandler::prepareRun() { status_ = RunStatus::PENDING; }

// An output of UNKNOWN type never connects, an UNKNOWN input asks the target, and any other types
// must match exactly. A bad index throws std::out_of_range.
bool ZarnHandler::canConnect(int outIndex, ZarnHandler& target, int inIndex) const {
  const ObjectType sourceType = outputs.at(outIndex).type;
  const ObjectType sinkType = target.inputs.at(inIndex).type;
  if (sourceType == ObjectType::UNKNOWN) return false;
  if (sinkType == ObjectType::UNKNOWN) return target.acceptsInputType(sourceType, inIndex);
  return sourceType == sinkType;
}

bool ZarnHandler::requiredPinsConnected() const {
  for (const PinList* list : {&inputs, &outputs})
    for (const auto& pin : *list)
      if (pin->required && pin->streams.empty()) return false;
  return true;
}

// Same walk as requiredPinsConnected, but names the first unconnected required pin, inputs first,
// for example: Input "network" is not connected.
std::wstring ZarnHandler::staticCheckFailure() const {
  for (const PinList* list : {&inputs, &outputs})
    for (const auto& pin : *list)
      if (pin->required && pin->streams.empty())
        return std::wstring(list == &inputs ? L"Input" : L"Output") + L" \"" + pin->name + L"\" is not connected";
  return std::wstring();
}

void ZarnHandler::reportDone() {
  if (isFinished()) return;
  // The owner is told before status_ changes, so it still sees the earlier status.
  if (owner_) owner_->handlerFinished(*this, std::wstring());
  status_ = RunStatus::DONE;
}

void ZarnHandler::reportFailure(const std::wstring& message) {
  if (isFinished()) return;
  if (owner_) owner_->handlerFinished(*this, message);
  status_ = RunStatus::FAILED;
}

ZarnObject* ZarnHandler::inputData(int index) const {
  // Gives null when there is no source pin, or when the source holds no data.
  const HandlerPin* source = inputs.at(index).sourcePin();
  return source ? source->data.get() : nullptr;
}

std::wstring ZarnHandler::resolvePath(const std::wstring& typed) const {
  return PlanFolder::resolve(typed, owner_ ? owner_->planFolder() : std::wstring());
}

void ZarnHandler::log(const std::wstring& message) const {
  if (owner_) owner_->log(message);
}

void ZarnHandler::reportProgress(const std::wstring& text, std::optional<double> fraction) const {
  // Progress is dropped when there is no owner or when the owner has no reporter.
  if (ProgressReporter* reporter = owner_ ? owner_->progressReporter() : nullptr)
    reporter->report(*this, text, fraction);
}

ParameterContainer& ZarnHandler::addParameterContainer(std::unique_ptr<ParameterContainer> container) {
  // The owner is set before the container is stored, so its widgets' notifyChanged finds a
  // handler.
  container->setOwner(this);
  parameterContainers_.push_back(std::move(container));
  return *parameterContainers_.back();
}
