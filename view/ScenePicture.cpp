/*
 * Gathers the SVG writer's input from the scene's shown network: the view-projection for width ×
 * height, a viewport at the origin, the settings, node and edge colours, and edge widths.
 */
#include "view/ScenePicture.h"

#include "view/NetworkScene.h"

NetworkPicture scenePicture(NetworkScene& scene, float width, float height) {
  NetworkObject& shown = *scene.shown();
  return NetworkPicture{shown.network(),
                        scene.state.viewProjection(width, height),
                        glm::vec4(0.0f, 0.0f, width, height),
                        scene.state.settings,
                        shown.nodes().colours(),
                        shown.edges().colours(),
                        shown.edges().shownWidths()};
}
