/*
 * Builds the affine matrices of the node tools and applies them to the selected entries of a
 * position list. Each centred transform sits between a translation to the centre and one back, so
 * the centre stays fixed. moveSelected runs transformSelected and keeps only the entries that
 * changed, numbered from 1.
 */
#include "view/NodeTransforms.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

glm::mat4 translation(const glm::vec3& offset) { return glm::translate(glm::mat4(1.0f), offset); }

glm::mat4 rotationAbout(float angle, const glm::vec3& axis, const glm::vec3& centre) {
  // The negated comparison also returns identity when the axis holds NaN, not only when it is near
  // zero.
  if (!(glm::dot(axis, axis) > 1e-12f)) return glm::mat4(1.0f);
  return translation(centre) * glm::rotate(glm::mat4(1.0f), angle, glm::normalize(axis)) *
         translation(-centre);
}

glm::mat4 scalingAlong(int axis, float factor, const glm::vec3& centre) {
  glm::vec3 factors(1.0f);
  // axis indexes the vector directly, so it must be 0, 1 or 2.
  factors[axis] = factor;
  return translation(centre) * glm::scale(glm::mat4(1.0f), factors) * translation(-centre);
}

glm::mat4 projectionOnto(const glm::vec3& point, const glm::vec3& normal) {
  if (!(glm::dot(normal, normal) > 1e-12f)) return glm::mat4(1.0f);
  const glm::vec3 n = glm::normalize(normal);
  glm::mat4 flatten(1.0f);
  // flatten is I − n nᵀ. With n = (0, 0, 1), an offset (x, y, z) from point becomes (x, y, 0).
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) flatten[column][row] -= n[column] * n[row];
  return translation(point) * flatten * translation(-point);
}

std::vector<glm::vec3> transformSelected(const std::vector<glm::vec3>& positions,
                                         const std::vector<uint8_t>& flags, const glm::mat4& transform) {
  std::vector<glm::vec3> result = positions;
  for (size_t i = 0; i < result.size() && i < flags.size(); ++i) {
    if (!flags[i]) continue;
    // w = 1 so translations in the transform take effect.
    const glm::vec3 moved(transform * glm::vec4(positions[i], 1.0f));
    if (std::isfinite(moved.x) && std::isfinite(moved.y) && std::isfinite(moved.z)) result[i] = moved;
  }
  return result;
}

NodeMove moveSelected(const std::vector<glm::vec3>& positions, const std::vector<uint8_t>& flags,
                      const glm::mat4& transform) {
  NodeMove move;
  const std::vector<glm::vec3> moved = transformSelected(positions, flags, transform);
  for (size_t i = 0; i < positions.size(); ++i) {
    // The exact comparison leaves out unselected nodes, those whose result was rejected as not
    // finite, and those the transform maps onto themselves.
    if (moved[i] == positions[i]) continue;
    move.vertices.push_back(int(i) + 1);
    move.before.push_back(positions[i]);
    move.after.push_back(moved[i]);
  }
  return move;
}

std::optional<glm::vec3> selectedCentroid(const std::vector<glm::vec3>& positions,
                                          const std::vector<uint8_t>& flags) {
  glm::vec3 sum(0.0f);
  int selected = 0;
  for (size_t i = 0; i < positions.size() && i < flags.size(); ++i) {
    if (!flags[i]) continue;
    sum += positions[i];
    ++selected;
  }
  // Returns nothing when there are no flags, so no division by zero happens.
  if (selected == 0) return std::nullopt;
  return sum / float(selected);
}
