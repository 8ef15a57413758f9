#pragma once
#include "framework/ParameterSpringEmbedPreview.h"

// A layout preview without a window: it records what it would show.
class HeadlessSpringEmbedPreview : public ParameterSpringEmbedPreview {
 public:
  using ParameterSpringEmbedPreview::ParameterSpringEmbedPreview;

  void showNetwork(const Network* network) override { network_ = network; }
  const Network* shownNetwork() const override { return network_; }
  void networkMoved() override { ++moves_; }

  // How often the shown network was reported moved.
  int moves() const { return moves_; }

 private:
  const Network* network_ = nullptr;
  int moves_ = 0;
};
