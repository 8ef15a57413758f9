/*
 * Drives one NetworkViewState through camera operations chosen by the input and checks it after
 * each one. The first bytes fix a viewport of 1 to 4096 units per side. Each round then takes an
 * operation number from 0 to 8 and that operation's arguments, until the provider runs dry; an
 * exhausted provider yields zeros. The state carries over between rounds, so a bad value left by
 * one operation is caught at the next check.
 */
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "view/CameraKeys.h"
#include "view/NetworkViewState.h"

// The input is a sequence of camera operations with raw float arguments (NaN,
// infinities, huge and tiny values included); after each the camera, its
// destination, target and focus distance, and the view's matrix must be finite.
namespace {

// Reinterprets four input bytes as a float bit pattern, so any float, including NaN, infinities
// and subnormals, can reach the camera.
float anyFloat(FuzzedDataProvider& in) {
  const uint32_t bits = in.ConsumeIntegral<uint32_t>();
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

glm::vec3 anyPoint(FuzzedDataProvider& in) {
  const float x = anyFloat(in), y = anyFloat(in);
  return {x, y, anyFloat(in)};
}

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void check(const NetworkViewState& state, float width, float height) {
  const ViewCamera& camera = state.camera;
  for (const CameraFrame* frame : {&camera.camera(), &camera.destination()})
    if (!finite(frame->origin) || !finite(frame->forward) || !finite(frame->up)) __builtin_trap();
  // The focus distance must also stay positive, not just finite.
  if (!finite(camera.target()) || !std::isfinite(camera.focusDistance()) || camera.focusDistance() <= 0.0f)
    __builtin_trap();
  // Built for the fuzzed viewport, so aspect ratios from 1/4096 to 4096 are covered.
  const glm::mat4 matrix = state.viewProjection(width, height);
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row)
      if (!std::isfinite(matrix[column][row])) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  NetworkViewState state;
  const float width = float(in.ConsumeIntegralInRange<int>(1, 4096));
  const float height = float(in.ConsumeIntegralInRange<int>(1, 4096));
  while (in.remaining_bytes() > 0) {
    switch (in.ConsumeIntegralInRange<int>(0, 8)) {
      case 0: {
        // Frames between zero and eight points; an empty list is a valid case.
        std::vector<glm::vec3> nodes(in.ConsumeIntegralInRange<size_t>(0, 8));
        for (glm::vec3& node : nodes) node = anyPoint(in);
        state.frame(nodes);
        break;
      }
      case 1:
        state.pivot = anyPoint(in);
        state.pivotVisible = in.ConsumeBool();
        // Centres on the pivot whether or not the pivot is marked visible.
        state.command(CMD_PUT_PIVOT_INTO_CENTER, 0);
        break;
      case 2:
        state.camera.zoomBy(anyFloat(in));
        break;
      case 3:
        state.command(in.PickValueInArray({CMD_ZOOM_IN, CMD_ZOOM_OUT, CMD_ZOOM_DEFAULT}), 0);
        break;
      case 4: {
        // The yaw is read in its own statement because function arguments have no fixed evaluation
        // order, so the order in which bytes are consumed would otherwise depend on the compiler.
        const float yaw = anyFloat(in);
        state.orbit(yaw, anyFloat(in));
        break;
      }
      case 5: {
        // The keys come from a fixed set, while ticks and the optional point are raw floats, so
        // key movement with NaN or infinite ticks is covered.
        const int key = in.PickValueInArray<int>({'A', 'Y', 'W', 'S', 'X', 'C', 'Q', 'E', 9, 314, 315, 316, 317});
        const float ticks = anyFloat(in);
        moveCameraByKey(state.camera, key, ticks,
                        in.ConsumeBool() ? std::optional<glm::vec3>(anyPoint(in)) : std::nullopt);
        break;
      }
      case 6:
        state.camera.easeTowardsDestination();
        break;
      case 7:
        state.camera.lookAtTarget(anyPoint(in));
        break;
      default:
        // Overwrites the origin in place and then calls syncDestination, as a direct edit of the
        // camera frame requires.
        state.camera.camera().origin = anyPoint(in);
        state.camera.syncDestination();
        break;
    }
    // The check runs after every operation, not only at the end, so the operation that broke the
    // camera is the last one run.
    check(state, width, height);
  }
  return 0;
}
