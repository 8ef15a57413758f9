/*
 * Reports OpenGL error state. reportGLError prints one error code to standard output.
 * checkGLErrors writes to standard error about one pending error and about an incomplete draw
 * framebuffer, naming its status.
 */
#include "view/GLErrors.h"

#include <GL/glew.h>

#include <cstdio>

bool reportGLError() {
  // Reads a single error flag per call; further pending errors stay queued.
  const GLenum code = glGetError();
  if (code == GL_NO_ERROR) return false;
  std::printf("OpenGL error: %x\n", code);
  return true;
}

namespace {
// The names carry their own newline because they end a message line; an unknown status gives an
// empty string and no newline.
const char* framebufferStatusName(GLenum status) {
  switch (status) {
    case GL_FRAMEBUFFER_UNDEFINED:
      return "GL_FRAMEBUFFER_UNDEFINED\n";
    case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT:
      return "GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT\n";
    case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT:
      return "GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT\n";
    case GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER:
      return "GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER\n";
    case GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER:
      return "GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER\n";
    case GL_FRAMEBUFFER_UNSUPPORTED:
      return "GL_FRAMEBUFFER_UNSUPPORTED\n";
    case GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE:
      return "GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE\n";
    case GL_FRAMEBUFFER_INCOMPLETE_LAYER_TARGETS:
      return "GL_FRAMEBUFFER_INCOMPLETE_LAYER_TARGETS\n";
    default:
      return "";
  }
}
}  // namespace

bool checkGLErrors() {
  bool failed = false;
  // Like reportGLError, this reads only one pending error.
  if (glGetError() != GL_NO_ERROR) {
    std::fputs("A GL Error has occured\n", stderr);
    failed = true;
  }
  const GLenum status = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER);
  // Any status other than complete is reported and makes the result true.
  if (status == GL_FRAMEBUFFER_COMPLETE) return failed;
  std::fputs("The framebuffer is not complete - ", stderr);
  std::fputs(framebufferStatusName(status), stderr);
  return true;
}
