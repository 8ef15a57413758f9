/*
 * Projects each selected node to window pixels and tests the point against the disc the node
 * programs would draw, stopping at the first hit.
 */
#include "view/SelectedNodeHit.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

bool pointOnSelectedNode(const std::vector<glm::vec3>& positions, const std::vector<float>& sizes,
                         const std::vector<uint8_t>& flags, const glm::mat4& mvp, glm::vec2 viewport,
                         float sizeFactor, glm::vec2 point) {
  for (size_t i = 0; i < positions.size() && i < flags.size(); ++i) {
    if (!flags[i]) continue;
    const glm::vec4 clip = mvp * glm::vec4(positions[i], 1.0f);
    // Nodes behind or almost at the camera (w ≤ 0.001, or NaN) are skipped, which also keeps the
    // division by w finite.
    if (!(clip.w > 1e-3f)) continue;
    const glm::vec2 seen((clip.x / clip.w + 1.0f) * 0.5f * viewport.x,
                         (1.0f - clip.y / clip.w) * 0.5f * viewport.y);
    const float size = i < sizes.size() ? sizes[i] : 1.0f;
    // E.g. size 1, sizeFactor 10, viewport height 600, w 20: 1 × 10 × 0.8 × 600 / 20 = 240 pixels
    // across, so a hit within 120 pixels.
    const float across = std::clamp(size * sizeFactor * 0.8f * viewport.y / clip.w, 2.0f, 256.0f);
    if (glm::distance(seen, point) <= across / 2.0f) return true;
  }
  return false;
}
