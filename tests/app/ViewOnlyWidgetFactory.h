#pragma once
#include <utility>

#include "app/GLCanvasIntermediatePanel.h"
#include "app/WxNetworkEdit.h"
#include "app/WxSpringEmbedPreview.h"
#include "framework/HeadlessWidgetFactory.h"

// For tests of the views without the main window: the network viewer's view
// and the layout preview go where the host says; other widgets stay headless.
class ViewOnlyWidgetFactory : public HeadlessWidgetFactory {
 public:
  explicit ViewOnlyWidgetFactory(ViewHost host) : host_(std::move(host)) {}
  ParameterNetworkEdit& createNetworkEdit(ParameterContainer& container) const override {
    return createWxNetworkEdit(container, host_);
  }
  ParameterSpringEmbedPreview& createSpringEmbedPreview(ParameterContainer& container) const override {
    return createWxSpringEmbedPreview(container, host_);
  }

 private:
  ViewHost host_;
};
