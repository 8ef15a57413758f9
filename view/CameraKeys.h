#pragma once
#include <glm/vec3.hpp>
#include <optional>

class ViewCamera;

// Moves the camera for a held key, by the key's step per nominal tick times
// ticks: A / Y forward / back 0.2, W / S up / down 0.2, X / C left / right
// 0.2, Q / E roll 0.02 rad, Left / Right (314 / 316) turn 0.01 rad about up,
// Up / Down (315 / 317) pitch 0.01 rad about the camera's side; the
// destination follows the camera. Tab (9) turns towards the pivot (or the
// world origin) instead. Other keys do nothing.
void moveCameraByKey(ViewCamera& camera, int key, float ticks, const std::optional<glm::vec3>& pivot);
