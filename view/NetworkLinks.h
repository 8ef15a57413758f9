#pragma once
#include <GL/glew.h>

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "view/ElementSelection.h"
#include "view/ElementTexture.h"

class Network;
class Partition;
class VectorInt;
class NetworkNodes;
struct FrameContext;

// The edges or the arcs of a shown network on the GPU, in the network's line
// order: the end buffer (from - 1, to - 1 of each line, so that line k is
// vertices 2k and 2k + 1), the line texture (red, green, blue and width =
// weight × 0.02 of each line) and the selection texture. Needs the view's
// context current.
class NetworkLinks {
 public:
  // kind: LINE_EDGE or LINE_ARC.
  NetworkLinks(const Network& network, uint32_t kind);
  NetworkLinks(const NetworkLinks&) = delete;
  NetworkLinks& operator=(const NetworkLinks&) = delete;
  ~NetworkLinks();

  // Colour of line k from element k (packed as node colours); null: grey.
  // colours has at least count() elements.
  void setColours(const VectorInt* colours);
  // Lines whose element is 0 get width 0 (hidden), the others their weight's
  // width; null shows every line. visibility has at least count() elements.
  void setVisibility(const Partition* visibility);
  void draw(const FrameContext& frame, const NetworkNodes& nodes) const;

  int count() const { return static_cast<int>(widths_.size()); }
  // For the pickers: the vertex array (line k is vertices 2k and 2k + 1) and the line texture.
  GLuint vertexArray() const { return vertexArray_; }
  const ElementTexture& lineTexture() const { return lineTexture_; }
  ElementSelection& selection() { return selected_; }
  const ElementSelection& selection() const { return selected_; }
  // Sends the selection to the selection texture after a change.
  void uploadSelection();

  // The colour (0 … 1 per channel) and width each line is drawn with; width
  // 0 for a hidden line.
  std::vector<glm::vec3> colours() const;
  std::vector<float> shownWidths() const;
  // Gives every selected line the colour, or the width of the weight (a
  // hidden line stays hidden).
  void setSelectedColour(const glm::vec3& colour);
  void setSelectedWeight(double weight);

 private:
  void uploadLines();

  // The program for this frame: bands from a geometry stage, or plain lines
  // when no line is wider than 1.5 pixels.
  GLuint program(const FrameContext& frame) const;

  bool arcs_;
  std::vector<float> widths_;  // of each line by its weight
  float widest_ = 0.0f;        // the widest line shown
  std::vector<float> lines_;   // the line texture's records
  ElementTexture lineTexture_{GL_RGBA32F};
  ElementSelection selected_;
  ElementTexture selection_{GL_R32F};
  GLuint vertexArray_ = 0;
  GLuint endBuffer_ = 0;
};
