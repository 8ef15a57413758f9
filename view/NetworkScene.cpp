/*
 * Owns what a view draws besides the network: the shader programs, a background texture on a
 * full-window quad, a textured disc for the helper planes, a one-point buffer for the camera
 * target, and the gizmo. It holds at most one NetworkObject, which attach replaces. render clears
 * the frame, then draws the background without depth testing, the network, the blended planes, the
 * target point and the gizmo, in that order. renderImage runs render into an offscreen framebuffer
 * and returns its pixels top row first. Problems from loading the programs and the plane texture
 * are collected rather than thrown.
 */
#include "view/NetworkScene.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "model/TextConversion.h"
#include "view/FrameContext.h"
#include "view/GLErrors.h"
#include "view/TextureException.h"
#include "view/TextureFile.h"

namespace {
// An RGBA texture of the image, clamped to its edge, linear filtering.
GLuint uploadTexture(const TextureImage& image) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Rows are read byte-tight. With the default 4-byte alignment, rows whose byte length is not a
  // multiple of 4 would be read with padding.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The texture is stored as RGBA, whatever the image's own pixel format.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, image.pixelFormat, GL_UNSIGNED_BYTE,
               image.pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

void setMatrix(GLuint program, const char* name, const glm::mat4& matrix) {
  glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, glm::value_ptr(matrix));
}

// Two triangles over x, y in [-1, 1] with texture coordinates 0 … 1.
void buildQuad(GLBatch& quad) {
  static const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  quad.Begin(1, GL_TRIANGLES, 6);
  for (const auto& c : corners) {
    // Texture coordinates map -1 to 0 and 1 to 1, so corner (-1, -1) samples (0, 0).
    quad.SetTexCoord(0.5f + 0.5f * c[0], 0.5f + 0.5f * c[1]);
    quad.AddVertex(c[0], c[1], 0.0f);
  }
  quad.End();
}

// A disc of radius 20 in the YZ plane: 10 triangles around the centre.
void buildDisc(GLBatch& disc) {
  constexpr int kSides = 10;
  disc.Begin(1, GL_TRIANGLES, kSides * 3);
  auto rim = [&](int k) {
    // k = kSides gives angle 2π, the same point as k = 0, which closes the rim. At k = 0 the
    // vertex is (0, 0, 20) with texture coordinate (0.5, 1).
    const float angle = 2.0f * float(M_PI) * float(k) / kSides;
    disc.SetTexCoord(0.5f + 0.5f * std::sin(angle), 0.5f + 0.5f * std::cos(angle));
    disc.AddVertex(0.0f, 20.0f * std::sin(angle), 20.0f * std::cos(angle));
  };
  for (int i = 0; i < kSides; ++i) {
    // Each triangle is two neighbouring rim points and the centre.
    rim(i);
    rim(i + 1);
    disc.SetTexCoord(0.5f, 0.5f);
    disc.AddVertex(0.0f, 0.0f, 0.0f);
  }
  disc.End();
}
}  // namespace

NetworkScene::NetworkScene(const std::string& root) {
  problems_ = programs_.load(root);
  buildQuad(backgroundQuad_);
  buildDisc(planeDisc_);
  glGenVertexArrays(1, &focusArray_);
  glBindVertexArray(focusArray_);
  glGenBuffers(1, &focusBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, focusBuffer_);
  // Room for one vec3 (12 bytes), which render rewrites each frame with the camera target.
  glBufferData(GL_ARRAY_BUFFER, 12, nullptr, GL_DYNAMIC_COPY);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  const std::string planePath = root + "/Textures/plane.tga";
  try {
    planeTexture_ = uploadTexture(readTextureFile(toWide(planePath)));
  } catch (const TextureException& e) {
    // A bad plane texture is recorded in problems_, and the scene is still built.
    problems_.push_back("Texture " + planePath + " failed: " + e.what());
  }
  // Lets vertex shaders set the point size of the points they draw.
  glEnable(GL_VERTEX_PROGRAM_POINT_SIZE);
  reportGLError();
}

NetworkScene::~NetworkScene() {
  // The network object's GL objects are freed first, before the scene's own resources.
  shown_.reset();
  removeBackground();
  if (planeTexture_) glDeleteTextures(1, &planeTexture_);
  glDeleteBuffers(1, &focusBuffer_);
  glDeleteVertexArrays(1, &focusArray_);
}

void NetworkScene::attach(const Network* network) {
  drag.end();  // its nodes were the previous network's
  // The old object is destroyed before the new one is built; a null network leaves nothing shown.
  shown_.reset();
  if (network) shown_ = std::make_unique<NetworkObject>(*network);
}

std::string NetworkScene::loadBackground(const std::wstring& path) {
  try {
    // The file is read before the old background is removed. A failed load keeps the current
    // background and returns the error text; success returns an empty string.
    const TextureImage image = readTextureFile(path);
    removeBackground();
    background_ = uploadTexture(image);
    // Intensity 1 turns the background on. removeBackground sets it to -1, and render draws the
    // background only when it is above 0.
    state.settings.backgroundIntensity = 1.0f;
    return {};
  } catch (const TextureException& e) {
    return e.what();
  }
}

void NetworkScene::removeBackground() {
  if (background_) glDeleteTextures(1, &background_);
  background_ = 0;
  state.settings.backgroundIntensity = -1.0f;
}

void NetworkScene::render(int width, int height) {
  const DisplaySettings& settings = state.settings;
  const FrameContext frame{programs_, settings, state.viewProjection(float(width), float(height)),
                           float(width), float(height)};
  glViewport(0, 0, width, height);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // With depth testing off, the quad writes no depth, so it never hides the network drawn after
  // it.
  glDisable(GL_DEPTH_TEST);
  if (const GLuint program = programs_[SHADER_BACKGROUND];
      program && background_ && settings.backgroundIntensity > 0.0f) {
    glUseProgram(program);
    glUniform1f(glGetUniformLocation(program, "intensity"), settings.backgroundIntensity);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, background_);
    backgroundQuad_.Draw();
  }
  glEnable(GL_DEPTH_TEST);
  if (shown_) shown_->draw(frame);
  if (const GLuint program = programs_[SHADER_HELPER_PLANE]; program && settings.planesVisible) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, planeTexture_);
    for (const HelperPlane& plane : state.planes) {
      // Each plane's model matrix is its rotation with the translation column replaced by its
      // position.
      glm::mat4 model = plane.rotation;
      model[3] = glm::vec4(plane.position, 1.0f);
      setMatrix(program, "mvpMatrix", frame.mvp * model);
      planeDisc_.Draw();
    }
    glDisable(GL_BLEND);
  }
  if (const GLuint program = programs_[SHADER_VERTEX]) {
    const glm::vec3& target = state.camera.target();
    const glm::vec4 clip = frame.mvp * glm::vec4(target, 1.0f);
    glBindBuffer(GL_ARRAY_BUFFER, focusBuffer_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, 12, glm::value_ptr(target));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(program);
    setMatrix(program, "mvpMatrix", frame.mvp);
    // The marker size follows the target's clip w: with w = 100, relativeSize is 0.7.
    glUniform1f(glGetUniformLocation(program, "relativeSize"), clip.w * 0.007f);
    glBindVertexArray(focusArray_);
    glDrawArrays(GL_POINTS, 0, 1);
    glBindVertexArray(0);
  }
  gizmo_.draw(frame, state, drag);
  glUseProgram(0);
  reportGLError();
}

std::vector<unsigned char> NetworkScene::renderImage(int width, int height) {
  GLuint framebuffer = 0, buffers[2] = {0, 0};
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glGenRenderbuffers(2, buffers);
  const std::pair<GLenum, GLenum> attachments[] = {{GL_RGBA8, GL_COLOR_ATTACHMENT0},
                                                   {GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT}};
  for (int i = 0; i < 2; ++i) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[i]);
    glRenderbufferStorage(GL_RENDERBUFFER, attachments[i].first, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachments[i].second, GL_RENDERBUFFER, buffers[i]);
  }
  std::vector<unsigned char> image;
  // Renders only when checkGLErrors returns false after the attachments are set up; otherwise the
  // image stays empty.
  if (!checkGLErrors()) {
    // The offscreen framebuffer is still bound, so render draws into it at this width and height.
    render(width, height);
    std::vector<unsigned char> rows(size_t(width) * size_t(height) * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    image.resize(rows.size());
    const size_t rowBytes = size_t(width) * 3;
    for (int y = 0; y < height; ++y)  // GL rows are bottom first
      std::copy_n(&rows[size_t(height - 1 - y) * rowBytes], rowBytes, &image[size_t(y) * rowBytes]);
  }
  // The framebuffer and renderbuffers are freed whether or not the render ran.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteRenderbuffers(2, buffers);
  glDeleteFramebuffers(1, &framebuffer);
  return image;
}
