#pragma once
#include <algorithm>
#include <glm/vec3.hpp>

// Colours carried in integer vectors: red in bits 0-7, green 8-15, blue 16-23.
constexpr int kGreyColour = 0x888888;

inline glm::vec3 unpackColour(int packed) {
  return glm::vec3(float(packed & 0xff), float((packed >> 8) & 0xff), float((packed >> 16) & 0xff)) / 255.0f;
}

// A colour of 0 … 1 per channel packed, each channel trunc(value × 255).
inline int packColour(const glm::vec3& colour) {
  auto channel = [](float c) { return int(std::clamp(c, 0.0f, 1.0f) * 255.0f); };
  return channel(colour.r) | channel(colour.g) << 8 | channel(colour.b) << 16;
}
