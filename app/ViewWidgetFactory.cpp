/*
 * Gives the network viewer and the layout preview real views, each placed through the same host_,
 * and leaves every other widget to the headless base class.
 */
#include "app/ViewWidgetFactory.h"

#include "app/WxNetworkEdit.h"
#include "app/WxSpringEmbedPreview.h"

ParameterNetworkEdit& ViewWidgetFactory::createNetworkEdit(ParameterContainer& container) const {
  return createWxNetworkEdit(container, host_);
}

ParameterSpringEmbedPreview& ViewWidgetFactory::createSpringEmbedPreview(
    ParameterContainer& container) const {
  return createWxSpringEmbedPreview(container, host_);
}
