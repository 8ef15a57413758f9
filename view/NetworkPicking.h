#pragma once
#include <GL/glew.h>

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

class NetworkLinks;
class NetworkNodes;

// How a view shows its network to a pick: its projection × camera matrix, its
// viewport in pixels and the size factors of nodes and lines.
struct PickView {
  glm::mat4 mvp{1.0f};
  glm::vec2 viewport{1.0f, 1.0f};
  float nodeSizeFactor = 1.0f;
  float edgeWidthFactor = 1.0f;
};

// Where a pick looks, in window pixels (y downwards): the point when both
// corners are equal, else the rectangle between them.
struct PickArea {
  glm::ivec2 corner1{0, 0};
  glm::ivec2 corner2{0, 0};
  bool isPoint() const { return corner1 == corner2; }
};

// Picking nodes and lines on the GPU: a picker program draws the elements
// with rasterisation discarded and captures, by transform feedback, the
// 0-based index of each element under the point (a node whose disc holds it;
// a line within its half width, at least 3 pixels, outside its end nodes'
// discs) or in the rectangle (a node whose centre, a line whose both ends lie
// in it). Hidden lines (width 0) and elements behind the camera are never
// picked. Needs the view's context current for its whole life.
class NetworkPicking {
 public:
  // Builds the programs SingleNodePicker, NodePicker, SingleEdgeBodyPicker
  // and EdgeBodyPicker from root + "/Shaders"; those that fail pick nothing
  // and are listed in problems().
  explicit NetworkPicking(const std::string& root);
  NetworkPicking(const NetworkPicking&) = delete;
  NetworkPicking& operator=(const NetworkPicking&) = delete;
  ~NetworkPicking();

  const std::vector<std::string>& problems() const { return problems_; }

  // The captured indices, in drawing order.
  std::vector<uint32_t> pickNodes(const NetworkNodes& nodes, const PickView& view, const PickArea& area);
  std::vector<uint32_t> pickLines(const NetworkLinks& lines, const NetworkNodes& nodes, const PickView& view,
                                  const PickArea& area);

 private:
  // Sets the uniforms of the view and the area on the program in use.
  static void setUniforms(GLuint program, const PickView& view, const PickArea& area);
  // Draws `vertices` vertices of the array as `mode` with the program in use
  // and reads back what it captured.
  std::vector<uint32_t> capture(GLuint vertexArray, GLenum mode, int vertices, int elements);

  enum Picker { SINGLE_NODE, NODES, SINGLE_LINE, LINES, PICKER_COUNT };
  GLuint programs_[PICKER_COUNT] = {};
  std::vector<std::string> problems_;
  GLuint feedback_ = 0;
  GLuint query_ = 0;
  int feedbackCapacity_ = 0;  // elements
};
