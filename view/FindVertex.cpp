/*
 * Resolves user text to a vertex by number first, then by exact label match.
 */
#include "view/FindVertex.h"

#include <cstdlib>

#include "model/Network.h"

std::optional<int> findVertex(const Network& network, const std::string& text) {
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  // Requiring end at the terminator rejects text such as "12a". Empty text is excluded explicitly,
  // because strtol on it also stops at the terminator.
  if (!text.empty() && *end == '\0' && number >= 1 && number <= network.vertexCount) return int(number);
  if (!network.labels) return std::nullopt;
  for (int v = 1; v <= network.vertexCount; ++v)
    if (text == network.vertexLabel(v)) return v;
  return std::nullopt;
}
