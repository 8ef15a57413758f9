/*
 * Keeps each node's GPU data: a position texture of x, y, z and size per node, a byte flag buffer
 * copied from the selection, and an attribute buffer of shape layer and colour. Both buffers are
 * wired into one vertex array, where vertex i is node i + 1. The constructor sets up that array
 * before the first uploads. uploadPositions, setColours and uploadSelection each refresh one part
 * later, and draw binds the position texture and draws one point per node.
 */
#include "view/NetworkNodes.h"

#include <glm/gtc/type_ptr.hpp>

#include "model/Network.h"
#include "model/TypedVectors.h"
#include "view/FrameContext.h"
#include "view/PackedColour.h"
#include "view/ShaderPrograms.h"

NetworkNodes::NetworkNodes(const Network& network)
    : count_(network.vertexCount),
      attributes_(static_cast<size_t>(count_), Attributes{0, 1.0f, 1.0f, 1.0f}),
      selection_(static_cast<size_t>(count_)) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &flagBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, flagBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(selection_.size()), selection_.flags().data(), GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  // An attribute pointer uses the buffer bound when it is set. Attribute 0 reads the flag buffer
  // as one integer byte per vertex, and attributes 1 and 2 below read the attribute buffer.
  glVertexAttribIPointer(0, 1, GL_UNSIGNED_BYTE, 1, nullptr);
  glGenBuffers(1, &attributeBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, attributeBuffer_);
  glEnableVertexAttribArray(1);
  glVertexAttribIPointer(1, 1, GL_UNSIGNED_INT, sizeof(Attributes), nullptr);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, sizeof(Attributes),
                        reinterpret_cast<const void*>(offsetof(Attributes, red)));
  glBindVertexArray(0);
  // The array keeps only the buffer names, so these uploads after unbinding it need no rebinding
  // of the array.
  uploadAttributes();
  uploadPositions(network);
}

NetworkNodes::~NetworkNodes() {
  glDeleteBuffers(1, &flagBuffer_);
  glDeleteBuffers(1, &attributeBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void NetworkNodes::uploadPositions(const Network& network) { uploadPositions(network, {}); }

void NetworkNodes::uploadPositions(const Network& network, const std::vector<glm::vec3>& shownAt) {
  std::vector<float> texels(static_cast<size_t>(count_) * 4);
  for (int v = 1; v <= count_; ++v) {
    float* texel = &texels[static_cast<size_t>(v - 1) * 4];
    // shownAt overrides only its first entries. With 3 nodes and 2 entries, nodes 1 and 2 take
    // shownAt and node 3 takes the network's coordinates. The network's vectors are 1-based; a
    // missing one gives 0, or size 1.
    const bool moved = static_cast<size_t>(v) <= shownAt.size();
    texel[0] = moved ? shownAt[v - 1].x : network.x ? (*network.x)[v] : 0.0f;
    texel[1] = moved ? shownAt[v - 1].y : network.y ? (*network.y)[v] : 0.0f;
    texel[2] = moved ? shownAt[v - 1].z : network.z ? (*network.z)[v] : 0.0f;
    texel[3] = network.vertexSize ? (*network.vertexSize)[v] : 1.0f;
  }
  positions_.upload(texels.data(), static_cast<size_t>(count_));
}

void NetworkNodes::uploadSelection() {
  glBindBuffer(GL_ARRAY_BUFFER, flagBuffer_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(selection_.size()), selection_.flags().data());
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void NetworkNodes::setColours(const VectorInt* colours) {
  for (int v = 1; v <= count_; ++v) {
    // Colours are read from the 1-based vector; with null, every node gets kGreyColour.
    const glm::vec3 rgb = unpackColour(colours ? (*colours)[v] : kGreyColour);
    Attributes& node = attributes_[static_cast<size_t>(v - 1)];
    node.red = rgb.r;
    node.green = rgb.g;
    node.blue = rgb.b;
  }
  uploadAttributes();
}

void NetworkNodes::uploadAttributes() {
  glBindBuffer(GL_ARRAY_BUFFER, attributeBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(attributes_.size() * sizeof(Attributes)), attributes_.data(),
               GL_DYNAMIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void NetworkNodes::draw(const FrameContext& frame) const {
  const GLuint program = frame.programs[frame.settings.fadeWithDepth ? SHADER_NODE_DEPTH : SHADER_NODE];
  // A program that failed to build is 0, so nothing is drawn; an empty network is skipped too.
  if (!program || count_ == 0) return;
  glEnable(GL_PROGRAM_POINT_SIZE);
  glUseProgram(program);
  glUniformMatrix4fv(glGetUniformLocation(program, "mvpMatrix"), 1, GL_FALSE, glm::value_ptr(frame.mvp));
  glUniform1f(glGetUniformLocation(program, "vHeight"), frame.viewportHeight);
  glUniform1f(glGetUniformLocation(program, "sizeFactor"), frame.settings.nodeSizeFactor);
  // Unit 2 holds the positions the node program reads for each vertex.
  positions_.bind(2);
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_POINTS, 0, count_);
  glBindVertexArray(0);
  glUseProgram(0);
}
