#pragma once
#include <GL/glew.h>

#include <string>
#include <vector>

// Loading shader sources and building programs. Every function needs a
// current GL context.

// The longest shader source read, in characters.
constexpr long kMaxShaderSource = 8192;

// Reads the files and gives them to glShaderSource as one source, in order
// (the first holds the #version line, the others shared parts); false when a
// file is missing or longer than kMaxShaderSource.
bool loadShaderSource(const std::vector<std::string>& paths, GLuint shader);

// The source files of one stage; none: the program has no such stage.
using StageFiles = std::vector<std::string>;

// Compiles the vertex shader and, when they have files, the geometry and
// fragment shaders, and attaches them to a new program left unlinked (the
// caller binds attributes and captured outputs, then links). Returns 0 on a
// missing file or a compile error, with why in *why.
GLuint buildShaderProgram(const StageFiles& vertex, const StageFiles& geometry, const StageFiles& fragment,
                          std::string* why);

// Links the program; false with the link log in *why when it fails.
bool linkShaderProgram(GLuint program, std::string* why);
