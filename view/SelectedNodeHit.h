#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

// Whether the window point (pixels, y downwards) lies on the disc of a
// selected node as the node programs draw it: a node of size s seen at clip
// depth w is s × sizeFactor × 0.8 × viewport height / w pixels across (at
// least 2, at most 256). positions and sizes have one element per node,
// flags one byte each.
bool pointOnSelectedNode(const std::vector<glm::vec3>& positions, const std::vector<float>& sizes,
                         const std::vector<uint8_t>& flags, const glm::mat4& mvp, glm::vec2 viewport,
                         float sizeFactor, glm::vec2 point);
