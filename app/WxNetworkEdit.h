#pragma once
#include <wx/weakref.h>

#include "app/GLCanvasIntermediatePanel.h"
#include "framework/ParameterNetworkEdit.h"

// The network viewer's widget in the window: a GLCanvasIntermediatePanel
// with its network view, created as host says when the first run starts.
// Problems of the view go to the owning handler's log.
class WxNetworkEdit : public ParameterNetworkEdit {
 public:
  WxNetworkEdit(ParameterContainer& container, ViewHost host);
  ~WxNetworkEdit() override;

  void prepareView() override;
  void showNetwork(Network* network) override;
  void showNodeColours(const VectorInt* colours) override;
  void showEdgeColours(const VectorInt* colours) override;
  void showEdgeVisibility(const Partition* visibility) override;
  void showEdgeHighlight(const Partition* highlight) override;
  void releaseView() override;

  // The view's panel; null before the first run and after releaseView.
  GLCanvasIntermediatePanel* panel() const { return panel_; }

 private:
  ViewHost host_;
  wxWeakRef<GLCanvasIntermediatePanel> panel_;  // cleared when the window goes first
  Network* network_ = nullptr;
};

// The window layer's network viewer widget, created in container, its view
// placed as host says: what the window's widget factory returns from
// createNetworkEdit.
ParameterNetworkEdit& createWxNetworkEdit(ParameterContainer& container, ViewHost host);
