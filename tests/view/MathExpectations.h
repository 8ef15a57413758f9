/*
 * Gtest assertion helpers for GLM values. They compare matrices and vectors within a tolerance and
 * print both sides on failure. They also divide a projected point by w, and test a vector for
 * finiteness.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/string_cast.hpp>

inline ::testing::AssertionResult nearlyEqual(const glm::mat4& actual, const glm::mat4& expected,
                                              float tolerance = 1e-5f) {
  // Written as !(difference <= tolerance) so that a NaN element fails the comparison.
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (!(std::fabs(actual[c][r] - expected[c][r]) <= tolerance))
        return ::testing::AssertionFailure()
               << glm::to_string(actual) << "\n  expected " << glm::to_string(expected);
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult nearlyEqual(const glm::vec3& actual, const glm::vec3& expected,
                                              float tolerance = 1e-5f) {
  // lessThanEqual is false for NaN, so any NaN component fails too.
  if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), glm::vec3(tolerance))))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << glm::to_string(actual) << " expected " << glm::to_string(expected);
}

// A point through a matrix, divided by w.
inline glm::vec3 project(const glm::mat4& m, const glm::vec3& p) {
  const glm::vec4 clip = m * glm::vec4(p, 1.0f);
  // When w is 0 the division gives infinite or NaN components.
  return glm::vec3(clip) / clip.w;
}

template <int N>
bool finite(const glm::vec<N, float>& v) {
  return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
}
