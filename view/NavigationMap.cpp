/*
 * Draws the navigation inset of a view. It moves the viewport to the inset square, blends the
 * picture over the scene, draws the nodes as points, then turns depth testing back on and restores
 * the full viewport. The picture and the nodes are each skipped when their program or data is
 * missing.
 */
#include "view/NavigationMap.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "view/GLBatch.h"
#include "view/ImageTexture.h"
#include "view/NetworkNodes.h"
#include "view/ShaderPrograms.h"

NavigationInset navigationInset(int width, int height) {
  // An 800 × 600 viewport gives side 150, x 640 and y 440; max keeps a window under 4 pixels from
  // giving side 0.
  const int side = std::max(1, std::min(width, height) / 4);
  return {width - side - NavigationInset::kMargin, height - side - NavigationInset::kMargin, side};
}

NavigationMap::~NavigationMap() {
  if (picture_) glDeleteTextures(1, &picture_);
}

std::string NavigationMap::load(const std::string& root) {
  return loadImageTexture(root + "/Textures/navigation.tga", &picture_);
}

void NavigationMap::draw(const ShaderPrograms& programs, const GLBatch& quad, int width, int height,
                         const glm::mat4& cameraMatrix, float focusDistance, const NetworkNodes* nodes) const {
  const NavigationInset inset = navigationInset(width, height);
  // GL puts the viewport origin at the bottom left, so the top-down y is flipped: 600 − 440 − 150
  // = 10, kMargin above the bottom.
  glViewport(inset.x, height - inset.y - inset.side, inset.side, inset.side);
  // With depth testing off, the map covers the scene whatever the depth buffer holds.
  glDisable(GL_DEPTH_TEST);
  if (const GLuint program = programs[SHADER_NAVIGATION_MAP]; program && picture_) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    // Full intensity and a square aspect, since the inset viewport is square.
    glUniform1f(glGetUniformLocation(program, "intensity"), 1.0f);
    glUniform1f(glGetUniformLocation(program, "aspect"), 1.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture_);
    quad.Draw();
    glDisable(GL_BLEND);
  }
  if (const GLuint program = programs[SHADER_NAV_MAP_NODE]; program && nodes) {
    glEnable(GL_PROGRAM_POINT_SIZE);
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "mvMatrix"), 1, GL_FALSE, glm::value_ptr(cameraMatrix));
    glUniform1f(glGetUniformLocation(program, "aspect"), 1.0f);
    glUniform1f(glGetUniformLocation(program, "focusDistance"), focusDistance);
    // Node positions are bound to texture unit 0 for the node program.
    nodes->positions().bind(0);
    nodes->drawPoints();
  }
  glUseProgram(0);
  glEnable(GL_DEPTH_TEST);
  glViewport(0, 0, width, height);
}
