#pragma once
#include <GL/glew.h>

#include <glm/mat4x4.hpp>
#include <string>

class GLBatch;
class NetworkNodes;
class ShaderPrograms;

// Where the navigation map goes in a viewport: a square in the bottom right
// corner, a quarter of the viewport's smaller side, kMargin pixels from both
// edges. x and y are its top left corner in window pixels (y downwards).
struct NavigationInset {
  static constexpr int kMargin = 10;
  int x, y, side;
};
NavigationInset navigationInset(int width, int height);

// The navigation map of a view: the picture root + "/Textures/navigation.tga"
// in the inset, and on it the nodes seen from above the camera: the camera
// at the middle of the bottom edge looking up, its target at the centre.
// Needs the view's context current.
class NavigationMap {
 public:
  NavigationMap() = default;
  NavigationMap(const NavigationMap&) = delete;
  NavigationMap& operator=(const NavigationMap&) = delete;
  ~NavigationMap();

  // Loads the picture; returns why it failed (empty on success).
  std::string load(const std::string& root);
  // Draws the map into the width × height viewport with quad (two triangles
  // over [-1, 1]²) and the nodes, if any; the viewport is set back.
  void draw(const ShaderPrograms& programs, const GLBatch& quad, int width, int height,
            const glm::mat4& cameraMatrix, float focusDistance, const NetworkNodes* nodes) const;

 private:
  GLuint picture_ = 0;
};
