#pragma once
#include <GL/glew.h>

#include <string>
#include <vector>

// The slots of the view's shader programs.
enum ShaderSlot {
  SHADER_NODE = 0,
  SHADER_NODE_DEPTH = 1,
  SHADER_CONNECTION_BODY = 2,
  SHADER_CONNECTION_FADE_BODY = 3,
  SHADER_CONNECTION_ARC = 7,
  SHADER_CONNECTION_FADE_ARC = 8,
  SHADER_PIVOT_LINE = 9,
  SHADER_PIVOT_ARROW = 10,
  SHADER_PIVOT_DIAMOND = 11,
  SHADER_PIVOT_ARC = 12,
  SHADER_PIVOT_ARC_DISPLAY = 13,
  SHADER_PIVOT_MOVE_PLANAR = 14,
  SHADER_PIVOT_ROTATE_PLANAR = 15,
  SHADER_VERTEX = 16,
  SHADER_PIVOT_ARROW_PICKER = 17,
  SHADER_PIVOT_DIAMOND_PICKER = 18,
  SHADER_PIVOT_ARC_PICKER = 19,
  SHADER_HELPER_PLANE = 27,
  SHADER_BACKGROUND = 29,
  SHADER_CONNECTION_THIN = 32,  // edges and arcs of at most 1.5 pixels, without a geometry stage
  SHADER_SLOT_COUNT = 33
};

// The shader programs of one view, built in its GL context from the files of
// the folder "/Shaders" under the program root, and deleted with it. A
// program that cannot be built stays 0 and draws nothing.
class ShaderPrograms {
 public:
  ShaderPrograms() = default;
  ShaderPrograms(const ShaderPrograms&) = delete;
  ShaderPrograms& operator=(const ShaderPrograms&) = delete;
  ~ShaderPrograms();

  // Builds every program: binds its attribute locations, links, and sets its
  // samplers to their texture units. Returns one line per program that failed:
  // "Shader program NAME failed: " and why.
  std::vector<std::string> load(const std::string& root);

  GLuint operator[](ShaderSlot slot) const { return programs_[slot]; }

 private:
  GLuint programs_[SHADER_SLOT_COUNT] = {};
};
