#pragma once
#include <GL/glew.h>

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <vector>

#include "view/LabelChoice.h"

class LabelPainter;
class Network;
class NetworkNodes;
struct FrameContext;

// The labels of a shown network: at most kSlots at a time, each drawn once
// into its row of an atlas texture (256 texels wide) when its node comes
// into view, and drawn green beside its node. Nothing is shown for a network
// without labels. Needs the view's context current.
class NetworkLabels {
 public:
  static constexpr size_t kSlots = 100;
  static constexpr int kAtlasWidth = 256;

  explicit NetworkLabels(const Network& network);
  NetworkLabels(const NetworkLabels&) = delete;
  NetworkLabels& operator=(const NetworkLabels&) = delete;
  ~NetworkLabels();

  // Chooses the labelled nodes for the camera mvp (chooseLabelledNodes),
  // keeps the slots of nodes still chosen and draws the texts of the others
  // with painter.
  void place(const glm::mat4& mvp, LabelPainter& painter);
  void draw(const FrameContext& frame, const NetworkNodes& nodes) const;
  // The node shown in each slot (LabelSlots::kFree for none).
  const LabelSlots& slots() const { return slots_; }

 private:
  struct SlotVertex {
    uint32_t node;
    uint32_t slot;
    float width;
  };
  void makeAtlas(int lineHeight);

  const Network* network_;
  LabelSlots slots_{kSlots};
  std::vector<float> widths_ = std::vector<float>(kSlots, 0.0f);
  int lineHeight_ = 0;
  int atlasHeight_ = 0;
  GLsizei shown_ = 0;
  GLuint atlas_ = 0;
  GLuint vertexArray_ = 0;
  GLuint slotBuffer_ = 0;
};
