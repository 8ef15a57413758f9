/*
 * Connects a network view to the handler's pins. The network input is shown first; each vector
 * input is then checked against it and handed to the view, and applied_ records what the view
 * holds. execute and pinConnected move this forward. pinDisconnected and inputChanged call forget,
 * which takes the item back from the view; forgetting the network clears every flag, so each
 * vector is checked again.
 */
#include "handlers/view/ZarnNetworkEditor.h"

#include <string>

#include "framework/ParameterContainer.h"
#include "framework/ParameterNetworkEdit.h"
#include "framework/ParameterWidgetFactory.h"
#include "framework/PinOperations.h"
#include "framework/Stream.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "model/Exceptions.h"
#include "model/Network.h"
#include "model/TypedVectors.h"

namespace {
// Throws when the vector on the pin has fewer elements than the network has of `what`.
void requireElements(const HandlerPin& pin, const npVectorBase& vector, int needed, const wchar_t* what) {
  // A longer vector is accepted. Only a short one throws, with a message that names the pin and
  // both counts.
  if (vector.size() >= needed) return;
  throw ZarnException(L"\"" + pin.name + L"\" has " + std::to_wstring(vector.size()) + L" elements for " +
                      std::to_wstring(needed) + L" " + what);
}
}  // namespace

const HandlerDescription& ZarnNetworkEditor::describe() {
  // Inputs are listed in the order of the Input enum and outputs in the order of the Output enum,
  // because the code reaches pins by those numbers.
  static const HandlerDescription description{HT_NETWORK_EDITOR,
                                              &createHandlerOf<ZarnNetworkEditor>,
                                              HandlerKind::EDITOR,
                                              L"Network Viewer / Editor",
                                              L"",
                                              L"",
                                              DefinitionPanel::BLANK,
                                              {},
                                              {{L"Network input", L"net", ObjectType::NETWORK},
                                               {L"Node color vector", L"ncv", ObjectType::VECTORINT, false},
                                               {L"Link color vector", L"lcv", ObjectType::VECTORINT, false},
                                               {L"Link visibility", L"lv", ObjectType::PARTITION, false},
                                               {L"Link highlight", L"lh", ObjectType::PARTITION, false}},
                                              {{L"Node selection", L"ns", ObjectType::PARTITION},
                                               {L"Link selection", L"ls", ObjectType::PARTITION}}};
  return description;
}

ZarnNetworkEditor::ZarnNetworkEditor(ExecutionManagerInterface* owner,
                                     std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(describe(), owner, std::move(context), x, y) {
  const ParameterWidgetFactory& widgets = ParameterWidgetFactory::instance();
  auto container = widgets.createContainer(owner);
  view_ = &widgets.createNetworkEdit(*container);
  // The view hands over each selection it makes, and the partition is released to publish on the
  // node or link selection output.
  view_->selectionPartitionMade = [this](SelectionPartition kind, std::unique_ptr<Partition> partition) {
    publish(partition.release(), outputs[kind == SelectionPartition::NODES ? NODE_SELECTION : LINK_SELECTION]);
  };
  addParameterContainer(std::move(container));
}

// Clears the view's network so that the view stops showing this handler's input.
ZarnNetworkEditor::~ZarnNetworkEditor() { view_->showNetwork(nullptr); }

void ZarnNetworkEditor::prepareRun() {
  ZarnHandler::prepareRun();
  view_->prepareView();
}

void ZarnNetworkEditor::execute() {
  if (!inputsReady(inputs)) return;
  if (!applied_[NETWORK]) apply(NETWORK);
  // Runs after the network is applied, because the empty partitions are sized from it.
  publishEmptySelections();
  applyAvailable();
  // A connected input whose vector is not applied yet, because its data is not current, keeps the
  // run from reporting done.
  for (int input = NETWORK; input < INPUT_COUNT; ++input)
    if (!inputs[input].streams.empty() && !applied_[input]) return;
  reportDone();
}

void ZarnNetworkEditor::publishEmptySelections() {
  const Network& network = inputObject<Network>(*this, NETWORK);
  if (outputs[NODE_SELECTION].obsolete)
    publish(new Partition(network.vertexCount), outputs[NODE_SELECTION]);
  if (outputs[LINK_SELECTION].obsolete)
    publish(new Partition(network.edgeCount() + network.arcCount()), outputs[LINK_SELECTION]);
}

void ZarnNetworkEditor::applyAvailable() {
  // Vectors wait for the network, because their lengths are checked against it.
  if (!applied_[NETWORK]) return;
  for (int input = NODE_COLOURS; input < INPUT_COUNT; ++input) {
    const HandlerPin* source = inputs[input].sourcePin();
    // Only data that is present and not obsolete is applied, and each input is applied once until
    // it is forgotten.
    if (source && source->data && !source->obsolete && !applied_[input]) apply(input);
  }
}

void ZarnNetworkEditor::apply(int input) {
  if (input == NETWORK) {
    inputObject<Network>(*this, NETWORK);  // throws when the source holds no network
    view_->showNetwork(this->input<Network>(NETWORK));
    applied_[NETWORK] = true;
    return;
  }
  const Network& network = inputObject<Network>(*this, NETWORK);
  const HandlerPin& pin = inputs[input];
  // Visibility, highlight and edge colours need as many elements as the network has edges, with
  // arcs not counted; node colours need as many as it has vertices. A throw leaves the input
  // unapplied.
  if (input == EDGE_VISIBILITY) {
    const auto& visibility = inputObject<Partition>(*this, input);
    requireElements(pin, visibility, network.edgeCount(), L"edges");
    view_->showEdgeVisibility(&visibility);
  } else if (input == EDGE_HIGHLIGHT) {
    const auto& highlight = inputObject<Partition>(*this, input);
    requireElements(pin, highlight, network.edgeCount(), L"edges");
    view_->showEdgeHighlight(&highlight);
  } else if (input == NODE_COLOURS) {
    const auto& colours = inputObject<VectorInt>(*this, input);
    requireElements(pin, colours, network.vertexCount, L"nodes");
    view_->showNodeColours(&colours);
  } else {
    const auto& colours = inputObject<VectorInt>(*this, input);
    requireElements(pin, colours, network.edgeCount(), L"edges");
    view_->showEdgeColours(&colours);
  }
  applied_[input] = true;
}

void ZarnNetworkEditor::forget(int input) {
  switch (input) {
    case NETWORK:
      view_->showNetwork(nullptr);
      // Every vector was checked against the forgotten network, so all of them must be applied
      // again.
      for (bool& applied : applied_) applied = false;
      return;
    case NODE_COLOURS:
      view_->showNodeColours(nullptr);
      break;
    case EDGE_COLOURS:
      view_->showEdgeColours(nullptr);
      break;
    case EDGE_VISIBILITY:
      view_->showEdgeVisibility(nullptr);
      break;
    case EDGE_HIGHLIGHT:
      view_->showEdgeHighlight(nullptr);
      break;
  }
  applied_[input] = false;
}

void ZarnNetworkEditor::pinConnected(HandlerPin& pin) {
  ZarnHandler::pinConnected(pin);
  if (!pin.isInput()) return;
  try {
    applyAvailable();
  } catch (const ZarnException&) {
    // A vector that does not fit the network waits for the run, which reports it.
  }
}

void ZarnNetworkEditor::pinDisconnected(HandlerPin& pin) {
  ZarnHandler::pinDisconnected(pin);
  // A pin's index in its list is its Input number.
  if (pin.isInput()) forget(pin.list().indexOf(pin));
}

void ZarnNetworkEditor::inputChanged(HandlerPin& pin) {
  ZarnHandler::inputChanged(pin);
  // New data on an input takes the old item off the view, and a later apply shows the new data.
  forget(pin.list().indexOf(pin));
}

void ZarnNetworkEditor::removing() { view_->releaseView(); }

void ZarnNetworkEditor::parametersChanged() {
  // Without a source pin there is no one to notify.
  if (HandlerPin* source = inputs[NETWORK].sourcePin()) notifyStreamsExcept(*source, *this);
}
