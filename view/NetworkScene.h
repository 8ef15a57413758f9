#pragma once
#include <GL/glew.h>

#include <memory>
#include <string>
#include <vector>

#include "view/GLBatch.h"
#include "view/NetworkObject.h"
#include "view/NetworkViewState.h"
#include "view/PivotGizmo.h"
#include "view/SelectionDrag.h"
#include "view/ShaderPrograms.h"

class Network;

// The GL side of a network view: its shader programs, the shown network, the
// background, helper planes and focus marker, and the drawing of a frame.
// Every operation needs the view's context current; construct it once the
// context works (after the window is shown).
class NetworkScene {
 public:
  // Loads the programs from root + "/Shaders" and the plane texture from
  // root + "/Textures/plane.tga". Whatever fails is listed in problems().
  explicit NetworkScene(const std::string& root);
  NetworkScene(const NetworkScene&) = delete;
  NetworkScene& operator=(const NetworkScene&) = delete;
  ~NetworkScene();

  // One line per program or texture that could not be loaded.
  const std::vector<std::string>& problems() const { return problems_; }

  // Shows the network (null: none).
  void attach(const Network* network);
  NetworkObject* shown() const { return shown_.get(); }

  // Reads a TGA or JPEG 2000 file as the background at full intensity; on
  // failure keeps none and returns why (empty on success).
  std::string loadBackground(const std::wstring& path);
  void removeBackground();

  // Draws one frame into the current framebuffer of width × height pixels.
  void render(int width, int height);
  // Draws one frame of width × height pixels offscreen and reads it back:
  // RGB rows, top row first; empty when the framebuffer cannot be made.
  std::vector<unsigned char> renderImage(int width, int height);

  NetworkViewState state;
  // The drag of the selection under way, drawn by the gizmo.
  SelectionDrag drag;
  PivotGizmo& gizmo() { return gizmo_; }
  const ShaderPrograms& programs() const { return programs_; }

 private:
  ShaderPrograms programs_;
  PivotGizmo gizmo_;
  std::vector<std::string> problems_;
  std::unique_ptr<NetworkObject> shown_;
  GLBatch backgroundQuad_;
  GLBatch planeDisc_;
  GLuint background_ = 0;
  GLuint planeTexture_ = 0;
  GLuint focusArray_ = 0;
  GLuint focusBuffer_ = 0;
};
