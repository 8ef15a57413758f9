/*
 * Connects the framework's network-edit widget to a GL canvas that is created on demand.
 * prepareView creates the panel once, forwards the canvas's selection partitions to
 * selectionPartitionMade and shows the network it remembered. Each show call reaches the canvas
 * only while the panel exists, and releaseView destroys the panel.
 */
#include "app/WxNetworkEdit.h"

#include "app/GLCanvasIntermediatePanel.h"
#include "app/NetworkViewCanvas.h"
#include "framework/ParameterContainer.h"
#include "model/TypedVectors.h"

WxNetworkEdit::WxNetworkEdit(ParameterContainer& container, ViewHost host)
    : ParameterNetworkEdit(container), host_(std::move(host)) {}

WxNetworkEdit::~WxNetworkEdit() { releaseView(); }

void WxNetworkEdit::prepareView() {
  if (panel_) return;
  panel_ = placeViewPanel(host_, container());
  // The forwarding lambda checks that selectionPartitionMade is set, so partitions made with no
  // listener are dropped.
  panel_->canvas().setSelectionPublisher([this](SelectionPartition kind, std::unique_ptr<Partition> partition) {
    if (selectionPartitionMade) selectionPartitionMade(kind, std::move(partition));
  });
  showNetwork(network_);
}

void WxNetworkEdit::showNetwork(Network* network) {
  // The network is remembered even when there is no panel yet, so that prepareView can show it
  // once the panel exists.
  network_ = network;
  if (panel_) panel_->canvas().showEditableNetwork(network, [this] { notifyChanged(); });
}

void WxNetworkEdit::showNodeColours(const VectorInt* colours) {
  if (panel_) panel_->canvas().showNodeColours(colours);
}

void WxNetworkEdit::showEdgeColours(const VectorInt* colours) {
  if (panel_) panel_->canvas().showEdgeColours(colours);
}

void WxNetworkEdit::showEdgeVisibility(const Partition* visibility) {
  if (panel_) panel_->canvas().showEdgeVisibility(visibility);
}

void WxNetworkEdit::showEdgeHighlight(const Partition* highlight) {
  if (panel_) panel_->canvas().showEdgeHighlight(highlight);
}

void WxNetworkEdit::releaseView() {
  if (!panel_) return;
  // panel_ is a weak reference, so if the window was already destroyed elsewhere it reads null and
  // the early return above applies.
  panel_->Destroy();
  panel_ = nullptr;
}

ParameterNetworkEdit& createWxNetworkEdit(ParameterContainer& container, ViewHost host) {
  return container.emplaceWidget<WxNetworkEdit>(std::move(host));
}
