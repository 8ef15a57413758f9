#pragma once
#include "framework/ParameterNetworkEdit.h"

// A network view without a window: it records what it would show.
class HeadlessNetworkEdit : public ParameterNetworkEdit {
 public:
  using ParameterNetworkEdit::ParameterNetworkEdit;

  void prepareView() override { viewCreated = true; }
  void showNetwork(Network* shown) override { network = shown; }
  void showNodeColours(const VectorInt* colours) override { nodeColours = colours; }
  void showEdgeColours(const VectorInt* colours) override { edgeColours = colours; }
  void showEdgeVisibility(const Partition* visibility) override { edgeVisibility = visibility; }
  void showEdgeHighlight(const Partition* highlight) override { edgeHighlight = highlight; }
  void releaseView() override { viewCreated = false; }
  // What the window's view does after writing an edit into the network.
  void networkEdited() { notifyChanged(); }

  bool viewCreated = false;
  Network* network = nullptr;
  const VectorInt* nodeColours = nullptr;
  const VectorInt* edgeColours = nullptr;
  const Partition* edgeVisibility = nullptr;
  const Partition* edgeHighlight = nullptr;
};
