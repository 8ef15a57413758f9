#pragma once
#include <glm/vec3.hpp>

// Colours carried in integer vectors: red in bits 0-7, green 8-15, blue 16-23.
constexpr int kGreyColour = 0x888888;

inline glm::vec3 unpackColour(int packed) {
  return glm::vec3(float(packed & 0xff), float((packed >> 8) & 0xff), float((packed >> 16) & 0xff)) / 255.0f;
}
