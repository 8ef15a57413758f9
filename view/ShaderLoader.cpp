/*
 * Builds GL programs from shader files. loadShaderSource reads a stage's files into one source.
 * compileShader compiles it and turns failures into messages. buildShaderProgram attaches the
 * compiled stages to a new program. linkShaderProgram links it once the caller has set what must
 * come before linking. Each failure path deletes the shaders it created.
 */
#include "view/ShaderLoader.h"

#include <fstream>
#include <utility>
#include <vector>

namespace {
// Longer logs are cut to 1023 characters plus the terminator. The buffers start empty, so a
// missing log reads as an empty string.
constexpr GLsizei kLogSize = 1024;

std::string shaderLog(GLuint shader) {
  char log[kLogSize] = "";
  glGetShaderInfoLog(shader, kLogSize, nullptr, log);
  return log;
}

std::string programLog(GLuint program) {
  char log[kLogSize] = "";
  glGetProgramInfoLog(program, kLogSize, nullptr, log);
  return log;
}

bool compiled(GLuint shader) {
  GLint status = GL_FALSE;
  glCompileShader(shader);
  glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
  return status == GL_TRUE;
}

// A compiled shader of the stage, or 0 with why.
GLuint compileShader(GLenum stage, const StageFiles& files, std::string* why) {
  const GLuint shader = glCreateShader(stage);
  std::string path;
  // The stage's files joined with " + " for the message, e.g. "Node.vp + NodeSize.glsl".
  for (const std::string& file : files) path += (path.empty() ? "" : " + ") + file;
  if (!loadShaderSource(files, shader)) {
    *why = "The shader at " + path + " could not be found.";
    glDeleteShader(shader);
    return 0;
  }
  if (!compiled(shader)) {
    *why = "The shader at " + path + " failed to compile with the following error:\n" + shaderLog(shader);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}
}  // namespace

bool loadShaderSource(const std::vector<std::string>& paths, GLuint shader) {
  std::vector<std::string> sources;
  for (const std::string& path : paths) {
    std::ifstream file(path);
    if (!file) return false;
    std::string& source = sources.emplace_back();
    char chunk[4096];
    // The last, short read fails but still reports its count, so checking gcount() keeps those
    // bytes.
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
      source.append(chunk, static_cast<size_t>(file.gcount()));
      // The limit is checked per file after each chunk: 8192 characters pass, 8193 fail. Nothing
      // is handed to GL then.
      if (static_cast<long>(source.size()) > kMaxShaderSource) return false;
    }
  }
  std::vector<const GLchar*> texts;
  for (const std::string& source : sources) texts.push_back(source.c_str());
  // texts points into sources, which live until glShaderSource has copied the strings.
  glShaderSource(shader, static_cast<GLsizei>(texts.size()), texts.data(), nullptr);
  return true;
}

GLuint buildShaderProgram(const StageFiles& vertex, const StageFiles& geometry, const StageFiles& fragment,
                          std::string* why) {
  const std::pair<GLenum, const StageFiles*> stages[] = {
      {GL_VERTEX_SHADER, &vertex}, {GL_GEOMETRY_SHADER, &geometry}, {GL_FRAGMENT_SHADER, &fragment}};
  std::vector<GLuint> shaders;
  for (const auto& [stage, files] : stages) {
    // A stage with no files is skipped, whichever stage it is.
    if (files->empty()) continue;
    const GLuint shader = compileShader(stage, *files, why);
    if (!shader) {
      // Shaders already compiled for earlier stages are deleted before giving up.
      for (GLuint done : shaders) glDeleteShader(done);
      return 0;
    }
    shaders.push_back(shader);
  }
  const GLuint program = glCreateProgram();
  for (GLuint shader : shaders) {
    glAttachShader(program, shader);
    glDeleteShader(shader);  // flagged: freed with the program
  }
  return program;
}

bool linkShaderProgram(GLuint program, std::string* why) {
  glLinkProgram(program);
  GLint status = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &status);
  if (status == GL_TRUE) return true;
  *why = "The program failed to link with the following errors:\n" + programLog(program);
  return false;
}
