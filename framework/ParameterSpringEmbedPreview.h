#pragma once
#include "framework/ParameterWidget.h"

class Network;

// A view of the network a layout is moving.
class ParameterSpringEmbedPreview : public ParameterWidget {
 public:
  using ParameterWidget::ParameterWidget;

  // Shows the network (null: nothing); the network must outlive its showing.
  virtual void showNetwork(const Network* network) = 0;
  virtual const Network* shownNetwork() const = 0;
  // The shown network's coordinates changed: redraw when visible.
  virtual void networkMoved() = 0;
};
