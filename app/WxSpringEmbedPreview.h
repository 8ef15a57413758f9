#pragma once
#include <wx/weakref.h>

#include "app/GLCanvasIntermediatePanel.h"
#include "framework/ParameterSpringEmbedPreview.h"

// The layout preview in the window: a network view, placed as host says
// when the first network is shown, redrawn at every move of the layout.
class WxSpringEmbedPreview : public ParameterSpringEmbedPreview {
 public:
  WxSpringEmbedPreview(ParameterContainer& container, ViewHost host);
  ~WxSpringEmbedPreview() override;

  void showNetwork(const Network* network) override;
  const Network* shownNetwork() const override { return network_; }
  void networkMoved() override;

  // The view's panel; null until a network was shown.
  GLCanvasIntermediatePanel* panel() const { return panel_; }

 private:
  ViewHost host_;
  wxWeakRef<GLCanvasIntermediatePanel> panel_;  // cleared when the window goes first
  const Network* network_ = nullptr;
};

// The window layer's layout preview, created in container, its view placed
// as host says: what the window's widget factory returns from
// createSpringEmbedPreview.
ParameterSpringEmbedPreview& createWxSpringEmbedPreview(ParameterContainer& container, ViewHost host);
