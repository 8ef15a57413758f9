/*
 * Sets up an OpenGL canvas with one shared pixel format and its own 3.2 compatibility context.
 * GLEW is initialised lazily at the first paint, where the context can be made current. Each paint
 * runs ensureGL, then Render at the client size in physical pixels, then a buffer swap.
 */
#include "app/GLPanel.h"

#include <wx/dcclient.h>

namespace {
const wxGLAttributes& pixelFormat() {
  // Built once, on first use, and shared by every panel.
  static wxGLAttributes attributes = [] {
    wxGLAttributes a;
    a.PlatformDefaults().RGBA().DoubleBuffer().Depth(24).EndList();
    return a;
  }();
  return attributes;
}
}  // namespace

GLPanel::GLPanel(wxWindow* parent)
    : wxGLCanvas(parent, pixelFormat(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS, "GLCanvas") {
  wxGLContextAttrs attributes;
  attributes.PlatformDefaults().CompatibilityProfile().OGLVersion(3, 2).EndList();
  context_ = std::make_unique<wxGLContext>(this, nullptr, &attributes);
  Bind(wxEVT_PAINT, &GLPanel::onPaint, this);
  // Erase events are swallowed, so no background is painted before GL draws the frame.
  Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    // A resize repaints the whole frame; Skip keeps the default size handling.
    Refresh(false);
    event.Skip();
  });
}

GLPanel::~GLPanel() = default;

bool GLPanel::makeCurrent() { return context_->IsOK() && IsShownOnScreen() && SetCurrent(*context_); }

bool GLPanel::ensureGL() {
  if (glReady_) return true;
  // After a GLEW failure, later calls return false without retrying, so the error is reported only
  // once.
  if (glFailed_ || !makeCurrent()) return false;
  glewExperimental = GL_TRUE;
  if (const GLenum error = glewInit(); error != GLEW_OK) {
    glFailed_ = true;
    report(reinterpret_cast<const char*>(glewGetErrorString(error)));
    return false;
  }
  glGetError();  // GLEW may leave an error behind
  glReady_ = true;
  initGL();
  return true;
}

void GLPanel::onPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  if (!ensureGL() || !makeCurrent()) return;
  // Example: a 400 × 300 client area at scale factor 2 is rendered at 800 × 600.
  const wxSize size = GetClientSize() * GetContentScaleFactor();
  if (size.x <= 0 || size.y <= 0) return;
  Render(size.x, size.y);
  SwapBuffers();
}
