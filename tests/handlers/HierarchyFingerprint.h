/*
 * Hashes a link hierarchy and its dissimilarities into one 64-bit FNV-1a value, so tests can
 * compare large results by a single number. Parent entries and the exact bit patterns of the
 * doubles are fed byte by byte, low byte first.
 */
#pragma once
#include <cstdint>
#include <cstring>

#include "model/Hierarchy.h"
#include "model/TypedVectors.h"

// FNV-1a over the parent entries and the bit patterns of the dissimilarities.
inline uint64_t fingerprint(const LinkHierarchy& hierarchy, const VectorDouble& dissimilarities) {
  uint64_t h = 14695981039346656037ull;
  auto mix = [&h](uint64_t word) {
    for (int i = 0; i < 8; ++i) {
      h ^= (word >> (8 * i)) & 0xff;
      h *= 1099511628211ull;
    }
  };
  for (int i = 1; i <= hierarchy.size(); ++i) mix(static_cast<uint64_t>(hierarchy.element(i)));
  for (int i = 1; i <= dissimilarities.size(); ++i) {
    uint64_t bits = 0;
    const double d = dissimilarities.element(i);
    // Copies the double's bits without a cast, so 0.0 and -0.0 give different hashes.
    std::memcpy(&bits, &d, sizeof bits);
    mix(bits);
  }
  return h;
}
