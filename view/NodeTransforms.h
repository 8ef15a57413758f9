#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "view/NodeMoveHistory.h"

// The moves of the selected nodes as affine transforms, and their effect.

glm::mat4 translation(const glm::vec3& offset);
// Turns by angle (radians, right-handed) about the axis through centre; a
// zero axis turns nothing.
glm::mat4 rotationAbout(float angle, const glm::vec3& axis, const glm::vec3& centre);
// Stretches by factor along world axis 0, 1 or 2 about centre.
glm::mat4 scalingAlong(int axis, float factor, const glm::vec3& centre);
// Takes every point to the nearest point of the plane through `point` with
// the given normal; a zero normal takes nothing anywhere.
glm::mat4 projectionOnto(const glm::vec3& point, const glm::vec3& normal);

// positions with every selected one (flag non-zero) transformed; a node whose
// result is not finite stays where it was. flags has one byte per position
// (missing ones: not selected).
std::vector<glm::vec3> transformSelected(const std::vector<glm::vec3>& positions,
                                         const std::vector<uint8_t>& flags, const glm::mat4& transform);

// The selected nodes that the transform moves, where they were and where it
// takes them (as transformSelected).
NodeMove moveSelected(const std::vector<glm::vec3>& positions, const std::vector<uint8_t>& flags,
                      const glm::mat4& transform);

// The mean position of the selected nodes; nothing when none is selected.
std::optional<glm::vec3> selectedCentroid(const std::vector<glm::vec3>& positions,
                                          const std::vector<uint8_t>& flags);
