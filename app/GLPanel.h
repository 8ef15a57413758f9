#pragma once
#include <GL/glew.h>
#include <wx/glcanvas.h>

#include <memory>
#include <string>

// A wx OpenGL window with its own context (compatibility profile 3.2, RGBA,
// double buffer, 24-bit depth). GL is set up at the first paint once the
// window is on screen (a context cannot be made current earlier): GLEW, then
// initGL. A GLEW failure is reported once and the window stays black.
class GLPanel : public wxGLCanvas {
 public:
  explicit GLPanel(wxWindow* parent);
  ~GLPanel() override;

  // Makes the context current; false while the window is not shown.
  bool makeCurrent();
  bool glReady() const { return glReady_; }
  // Sets GL up now if the window is shown and it is not yet done.
  bool ensureGL();

 protected:
  // Called once with the context current after GLEW is set up.
  virtual void initGL() = 0;
  // Draws one frame of width × height pixels; the panel swaps buffers.
  virtual void Render(int width, int height) = 0;
  // Reports a problem (GLEW, shaders, textures) to the user.
  virtual void report(const std::string& line) = 0;

 private:
  void onPaint(wxPaintEvent& event);

  std::unique_ptr<wxGLContext> context_;
  bool glReady_ = false;
  bool glFailed_ = false;
};
