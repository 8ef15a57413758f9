/*
 * Shows a layout preview on a GL canvas that is created the first time a non-null network arrives
 * and destroyed together with the widget. networkMoved redraws the canvas at once after each step.
 */
#include "app/WxSpringEmbedPreview.h"

#include "app/GLCanvasIntermediatePanel.h"
#include "app/NetworkViewCanvas.h"
#include "framework/ParameterContainer.h"

WxSpringEmbedPreview::WxSpringEmbedPreview(ParameterContainer& container, ViewHost host)
    : ParameterSpringEmbedPreview(container), host_(std::move(host)) {}

WxSpringEmbedPreview::~WxSpringEmbedPreview() {
  if (panel_) panel_->Destroy();
}

void WxSpringEmbedPreview::showNetwork(const Network* network) {
  network_ = network;
  // A null network creates no panel, but once the panel exists, a null network is still passed on
  // to the canvas.
  if (!panel_ && network) panel_ = placeViewPanel(host_, container());
  if (panel_) panel_->canvas().showNetwork(network);
}

void WxSpringEmbedPreview::networkMoved() {
  if (!panel_) return;
  panel_->canvas().networkMoved();
  panel_->canvas().Update();  // the layout runs in steps: show each one
}

ParameterSpringEmbedPreview& createWxSpringEmbedPreview(ParameterContainer& container, ViewHost host) {
  return container.emplaceWidget<WxSpringEmbedPreview>(std::move(host));
}
