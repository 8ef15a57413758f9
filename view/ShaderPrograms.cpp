/*
 * Builds the view's programs from a fixed table. Each entry gives a slot, each stage's files under
 * the shader folder, attribute locations, sampler names and captured outputs. load walks the table
 * and builds each program through ShaderLoader: it binds attributes and captured outputs before
 * linking, then points the samplers at texture units. Programs sit in an array indexed by slot.
 * Slots no entry names stay 0. load can run again because it first deletes a slot's old program.
 */
#include "view/ShaderPrograms.h"

#include <utility>

#include "view/ShaderLoader.h"

namespace {
using Files = std::vector<const char*>;

// One table entry. Each stage's list is concatenated in order into one source, as loadShaderSource
// takes it.
struct ProgramFiles {
  const char* name;
  ShaderSlot slot;
  Files vertex, geometry, fragment;  // each stage's files in order; none: no such stage
  std::vector<std::pair<GLuint, const char*>> attributes;
  std::vector<const char*> samplers;    // sampler i reads texture unit i
  std::vector<const char*> captured{};  // outputs written to the transform-feedback buffer
};

const std::vector<ProgramFiles>& programTable() {
  // Units follow list order. For links, positionTex reads unit 0, widthTex 1 and selectionTex 2.
  // For nodes, shapeTex reads 0, shapeDepth 1 and positionTex 2.
  static const Files kLinkSamplers{"positionTex", "widthTex", "selectionTex"};
  static const Files kNodeSamplers{"shapeTex", "shapeDepth", "positionTex"};
  // Node and NodeDepth share these, so both bind their vertex inputs to the same locations.
  static const std::vector<std::pair<GLuint, const char*>> kNodeAttributes{
      {0, "nodeFlags"}, {1, "shapeLayer"}, {2, "nodeColor"}};
  // The gizmo's programs share their vertex stage, which reads the gizmo buffer.
  static const Files kPivotVertex{"PivotAxis.vp"}, kPivotColour{"PivotColour.fp"};
  static const std::vector<std::pair<GLuint, const char*>> kPivotAttributes{
      {0, "vVertex"}, {1, "vColor"}, {2, "parameter"}, {3, "vNormal"}};
  // Entries that give no captured list get the default empty one. ConnectionThin has no geometry
  // stage. The three pickers have no fragment stage and capture selectedAxisId by transform
  // feedback.
  static const std::vector<ProgramFiles> table{
      {"Vertex",
       SHADER_VERTEX,
       {"Vertex.vp"},
       {"Vertex.gp"},
       {"Vertex.fp"},
       {{0, "vVertex"}, {1, "vColor"}},
       {}},
      {"ConnectionBody",
       SHADER_CONNECTION_BODY,
       {"Connection.vp"},
       {"ConnectionBody.gp", "ConnectionLine.glsl"},
       {"Connection.fp"},
       {{0, "index"}},
       kLinkSamplers},
      {"ConnectionFadeBody",
       SHADER_CONNECTION_FADE_BODY,
       {"Connection.vp"},
       {"ConnectionFadeBody.gp", "ConnectionLine.glsl"},
       {"Connection.fp"},
       {{0, "index"}},
       kLinkSamplers},
      {"ConnectionArc",
       SHADER_CONNECTION_ARC,
       {"Connection.vp"},
       {"ConnectionArc.gp", "ConnectionLine.glsl"},
       {"Connection.fp"},
       {{0, "index"}},
       kLinkSamplers},
      {"ConnectionFadeArc",
       SHADER_CONNECTION_FADE_ARC,
       {"Connection.vp"},
       {"ConnectionFadeArc.gp", "ConnectionLine.glsl"},
       {"Connection.fp"},
       {{0, "index"}},
       kLinkSamplers},
      {"ConnectionThin",
       SHADER_CONNECTION_THIN,
       {"ConnectionThin.vp"},
       {},
       {"Connection.fp"},
       {{0, "index"}},
       kLinkSamplers},
      {"Node",
       SHADER_NODE,
       {"Node.vp", "NodeSize.glsl", "NodePoint.glsl"},
       {},
       {"Node.fp"},
       kNodeAttributes,
       kNodeSamplers},
      {"NodeDepth",
       SHADER_NODE_DEPTH,
       {"NodeDepth.vp", "NodeSize.glsl", "NodePoint.glsl"},
       {},
       {"Node.fp"},
       kNodeAttributes,
       kNodeSamplers},
      {"HelperPlane",
       SHADER_HELPER_PLANE,
       {"HelperPlane.vp"},
       {},
       {"HelperPlane.fp"},
       {{0, "vVertex"}, {1, "vTexCoord"}},
       {"textureUnit0"}},
      {"Background",
       SHADER_BACKGROUND,
       {"Background.vp"},
       {},
       {"Background.fp"},
       {{0, "vVertex"}, {1, "vTexCoord"}},
       {"textureUnit0"}},
      {"PivotLine", SHADER_PIVOT_LINE, kPivotVertex, {"PivotLine.gp"}, kPivotColour, kPivotAttributes, {}},
      {"PivotArrow", SHADER_PIVOT_ARROW, kPivotVertex, {"PivotArrow.gp"}, kPivotColour, kPivotAttributes, {}},
      {"PivotDiamond",
       SHADER_PIVOT_DIAMOND,
       kPivotVertex,
       {"PivotDiamond.gp"},
       kPivotColour,
       kPivotAttributes,
       {}},
      {"PivotArc", SHADER_PIVOT_ARC, kPivotVertex, {"PivotArc.gp"}, kPivotColour, kPivotAttributes, {}},
      {"PivotArcDisplay",
       SHADER_PIVOT_ARC_DISPLAY,
       kPivotVertex,
       {"PivotArcDisplay.gp"},
       kPivotColour,
       kPivotAttributes,
       {}},
      {"PivotMovePlanar",
       SHADER_PIVOT_MOVE_PLANAR,
       kPivotVertex,
       {"PivotMovePlanar.gp"},
       kPivotColour,
       kPivotAttributes,
       {}},
      {"PivotRotatePlanar",
       SHADER_PIVOT_ROTATE_PLANAR,
       kPivotVertex,
       {"PivotRotatePlanar.gp"},
       kPivotColour,
       kPivotAttributes,
       {}},
      {"PivotArrowPicker",
       SHADER_PIVOT_ARROW_PICKER,
       kPivotVertex,
       {"PivotPicking.glsl", "PivotArrowPicker.gp"},
       {},
       kPivotAttributes,
       {},
       {"selectedAxisId"}},
      {"PivotDiamondPicker",
       SHADER_PIVOT_DIAMOND_PICKER,
       kPivotVertex,
       {"PivotPicking.glsl", "PivotDiamondPicker.gp"},
       {},
       kPivotAttributes,
       {},
       {"selectedAxisId"}},
      {"PivotArcPicker",
       SHADER_PIVOT_ARC_PICKER,
       kPivotVertex,
       {"PivotPicking.glsl", "PivotArcPicker.gp"},
       {},
       kPivotAttributes,
       {},
       {"selectedAxisId"}},
  };
  // The table is built on the first call and kept afterwards.
  return table;
}

// The linked program, or 0 with why.
GLuint buildProgram(const ProgramFiles& files, const std::string& folder, std::string* why) {
  // Prefixes each file with the folder, so root "/data" gives "/data/Shaders/Vertex.vp".
  auto paths = [&](const Files& stage) {
    StageFiles result;
    for (const char* file : stage) result.push_back(folder + file);
    return result;
  };
  const GLuint program =
      buildShaderProgram(paths(files.vertex), paths(files.geometry), paths(files.fragment), why);
  if (!program) return 0;
  // Attribute locations and feedback varyings take effect only when the program links. This is why
  // buildShaderProgram leaves the program unlinked and these calls come first.
  for (const auto& [location, name] : files.attributes) glBindAttribLocation(program, location, name);
  // Interleaved: all captured outputs of a vertex are written together into one buffer.
  if (!files.captured.empty())
    glTransformFeedbackVaryings(program, GLsizei(files.captured.size()), files.captured.data(),
                                GL_INTERLEAVED_ATTRIBS);
  if (!linkShaderProgram(program, why)) {
    // A program that fails to link is deleted here, so the slot holds 0 rather than an unusable
    // name.
    glDeleteProgram(program);
    return 0;
  }
  // glUniform1i sets the program in use, so the program is bound for the sampler setup and unbound
  // afterwards. A sampler name missing from the linked program gives location -1, which
  // glUniform1i ignores.
  glUseProgram(program);
  for (size_t unit = 0; unit < files.samplers.size(); ++unit)
    glUniform1i(glGetUniformLocation(program, files.samplers[unit]), static_cast<GLint>(unit));
  glUseProgram(0);
  return program;
}
}  // namespace

ShaderPrograms::~ShaderPrograms() {
  // Only non-zero slots hold programs.
  for (GLuint program : programs_)
    if (program) glDeleteProgram(program);
}

std::vector<std::string> ShaderPrograms::load(const std::string& root) {
  std::vector<std::string> failures;
  const std::string folder = root + "/Shaders/";
  for (const ProgramFiles& files : programTable()) {
    std::string why;
    GLuint& program = programs_[files.slot];
    // An existing program is deleted before it is rebuilt, so reloading does not leak. On failure
    // the slot is left 0.
    if (program) glDeleteProgram(program);
    program = buildProgram(files, folder, &why);
    if (!program) failures.push_back(std::string("Shader program ") + files.name + " failed: " + why);
  }
  return failures;
}
