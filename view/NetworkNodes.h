#pragma once
#include <GL/glew.h>

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "view/ElementSelection.h"
#include "view/ElementTexture.h"

class Network;
class VectorInt;
struct FrameContext;

// The nodes of a shown network on the GPU: the position texture (x, y, z and
// size of each node, read by the node and line programs), and per node a
// selection flag, a shape layer and a colour as vertex attributes. Node i of
// the network is element i - 1. Needs the view's context current.
class NetworkNodes {
 public:
  explicit NetworkNodes(const Network& network);
  NetworkNodes(const NetworkNodes&) = delete;
  NetworkNodes& operator=(const NetworkNodes&) = delete;
  ~NetworkNodes();

  // Uploads the network's coordinates and sizes again (after a layout step).
  void uploadPositions(const Network& network);
  // As uploadPositions(network), with node v shown at shownAt[v - 1] (a drag
  // not yet written into the network); nodes beyond shownAt at the network's.
  void uploadPositions(const Network& network, const std::vector<glm::vec3>& shownAt);
  // Colour of node i from element i (red bits 0-7, green 8-15, blue 16-23);
  // null: grey (0x88, 0x88, 0x88). colours has an element for each node.
  void setColours(const VectorInt* colours);
  void draw(const FrameContext& frame) const;
  // Draws every node as a point (vertex i: element i, attribute 0 its
  // selection flag) with the program in use.
  void drawPoints() const;

  const ElementTexture& positions() const { return positions_; }
  int count() const { return count_; }
  // The nodes' vertex array, for the pickers: vertex i is node i + 1.
  GLuint vertexArray() const { return vertexArray_; }
  ElementSelection& selection() { return selection_; }
  const ElementSelection& selection() const { return selection_; }
  // Sends the selection flags to the GPU after a change.
  void uploadSelection();
  // Node i of the network (element i - 1) is drawn with shape layer layer.
  void setShapeLayer(int element, uint32_t layer);
  uint32_t shapeLayer(int element) const { return attributes_[static_cast<size_t>(element)].shapeLayer; }

  // The colour (0 … 1 per channel) and shape layer each node is drawn with.
  std::vector<glm::vec3> colours() const;
  std::vector<unsigned> shapeLayers() const;
  // Gives every selected node the colour or the shape layer.
  void setSelectedColour(const glm::vec3& colour);
  void setSelectedShapeLayer(unsigned layer);

 private:
  struct Attributes {
    uint32_t shapeLayer;
    float red, green, blue;
  };
  void uploadAttributes();

  int count_;
  ElementTexture positions_{GL_RGBA32F};
  std::vector<Attributes> attributes_;
  ElementSelection selection_;
  GLuint vertexArray_ = 0;
  GLuint flagBuffer_ = 0;
  GLuint attributeBuffer_ = 0;
};
