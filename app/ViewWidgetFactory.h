#pragma once
#include "app/GLCanvasIntermediatePanel.h"
#include "framework/HeadlessWidgetFactory.h"

// The widget factory of the window until it draws every widget: the network
// viewer and the layout preview get their views, placed as host says; the
// other widgets stay headless.
class ViewWidgetFactory : public HeadlessWidgetFactory {
 public:
  explicit ViewWidgetFactory(ViewHost host) : host_(std::move(host)) {}

  ParameterNetworkEdit& createNetworkEdit(ParameterContainer& container) const override;
  ParameterSpringEmbedPreview& createSpringEmbedPreview(ParameterContainer& container) const override;

 private:
  ViewHost host_;
};
