/*
 * Computes the planner's geometry: the box and socket layout cached in each handler, hit tests for
 * boxes, sockets and streams, a free spot for a new box, the curve a stream is drawn as, and one
 * axis of scrolling. Hit tests and socket centres read the layout cache, so layoutBox must have
 * run for each handler involved; handler positions are plan coordinates, and the offsets turn them
 * into window coordinates.
 */
#include "plan/PlannerGeometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "framework/Stream.h"
#include "framework/ZarnHandler.h"

void layoutBox(ZarnHandler& handler, const TextMeasure& measure) {
  HandlerLayout& layout = handler.layout;
  // Returns at once while the cache is valid, so a changed description or pin count shows only
  // after valid is cleared.
  if (layout.valid) return;
  const TextExtent title = measure.extent(handler.description);
  const int tw = title.width;
  const int th = title.height;
  const int inputs = handler.inputs.size();
  const int outputs = handler.outputs.size();
  layout.titleWidth = tw;
  layout.titleHeight = th;
  layout.boxWidth = tw + 40;
  // For tw 60, th 14, 2 inputs and 3 outputs the box is 100 x 60 and input 1 is centred at (10,
  // 38); the last two values of each socket place its label.
  layout.boxHeight = th + 12 * std::max(inputs, outputs) + 10;
  layout.inputSockets.assign(inputs, {});
  for (int i = 0; i < inputs; ++i) layout.inputSockets[i] = {10, th + 12 * i + 12, 18, th + 12 * i + 4};
  layout.outputSockets.assign(outputs, {});
  for (int j = 0; j < outputs; ++j) {
    const int labelWidth = measure.extent(handler.outputs[j].label).width;
    layout.outputSockets[j] = {tw + 30, th + 12 * j + 12, tw + 22 - labelWidth, th + 12 * j + 4};
  }
  layout.valid = true;
}

ZarnHandler* boxAt(const std::map<int, ZarnHandler*>& handlers, int x, int y, int offsetX,
                   int offsetY) {
  // Reverse order visits the highest id first, the box drawn last and so on top; the right and
  // bottom edges fall outside.
  for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
    ZarnHandler* handler = it->second;
    const int left = handler->x + offsetX;
    const int top = handler->y + offsetY;
    if (x >= left && x < left + handler->layout.boxWidth && y >= top &&
        y < top + handler->layout.boxHeight)
      return handler;
  }
  return nullptr;
}

PlannerPoint freeSpot(const std::map<int, ZarnHandler*>& handlers, const ZarnHandler& placed, int left, int top,
                      int width, int height) {
  constexpr int kMargin = 20;
  const int boxWidth = placed.layout.boxWidth, boxHeight = placed.layout.boxHeight;
  // Boxes clash when their extents, each widened by the margin, overlap; exactly 20 pixels apart
  // still counts as free. No offset is applied here, since both sides are plan coordinates.
  auto isFree = [&](int x, int y) {
    for (const auto& [id, other] : handlers) {
      if (other == &placed) continue;
      if (x < other->x + other->layout.boxWidth + kMargin && other->x < x + boxWidth + kMargin &&
          y < other->y + other->layout.boxHeight + kMargin && other->y < y + boxHeight + kMargin)
        return false;
    }
    return true;
  };
  // For an area at (0, 0) of 300 x 200 and a box 100 x 60, rows y = 20 to 120 and columns x = 20
  // to 180 are tried.
  for (int y = top + kMargin; y + boxHeight + kMargin <= top + height; y += kMargin)
    for (int x = left + kMargin; x + boxWidth + kMargin <= left + width; x += kMargin)
      if (isFree(x, y)) return {x, y};
  return {left + kMargin, top + kMargin};
}

PlannerPoint socketCentre(const ZarnHandler& handler, int socket, int offsetX, int offsetY) {
  const int inputs = handler.inputs.size();
  // at() throws std::out_of_range for a socket beyond the layout, as with a layout never computed.
  const SocketLayout& at = socket < inputs ? handler.layout.inputSockets.at(socket)
                                           : handler.layout.outputSockets.at(socket - inputs);
  return {handler.x + offsetX + at.centreX, handler.y + offsetY + at.centreY};
}

int socketAt(const ZarnHandler& handler, int x, int y, int offsetX, int offsetY) {
  const int sockets = handler.inputs.size() + handler.outputs.size();
  for (int socket = 0; socket < sockets; ++socket) {
    const PlannerPoint centre = socketCentre(handler, socket, offsetX, offsetY);
    // Squared distance in long long against 25 gives a 5-pixel radius; where sockets overlap, the
    // first one wins.
    const long long dx = x - centre.x;
    const long long dy = y - centre.y;
    if (dx * dx + dy * dy <= 25) return socket;
  }
  return -1;
}

namespace {

constexpr int kCurveSegments = 24;

// Distance of (x, y) from the segment a-b.
float segmentDistance(PlannerPoint a, PlannerPoint b, float x, float y) {
  const float dx = float(b.x - a.x), dy = float(b.y - a.y);
  const float length2 = dx * dx + dy * dy;
  float t = length2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / length2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const float ex = a.x + t * dx - x, ey = a.y + t * dy - y;
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

std::vector<PlannerPoint> streamCurve(PlannerPoint from, PlannerPoint to) {
  // The handles stay at the heights of their ends, so y only blends from.y and to.y. For (0, 0) to
  // (100, 50) reach is 50, both handles lie at x = 50, and t = 0.5 gives (50, 25).
  const double reach = std::max({40.0, std::abs(to.x - from.x) / 2.0, std::abs(to.y - from.y) / 2.0});
  const double x1 = from.x + reach, x2 = to.x - reach;
  std::vector<PlannerPoint> points;
  points.reserve(kCurveSegments + 1);
  for (int i = 0; i <= kCurveSegments; ++i) {
    const double t = double(i) / kCurveSegments, u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    points.push_back({int(std::lround(a * from.x + b * x1 + c * x2 + d * to.x)),
                      int(std::lround((a + b) * from.y + (c + d) * to.y))});
  }
  return points;
}

std::pair<PlannerPoint, PlannerPoint> streamEnds(const Stream& stream, int offsetX, int offsetY) {
  const ZarnHandler& source = stream.sourcePin().handler();
  const ZarnHandler& sink = stream.sinkPin().handler();
  return {socketCentre(source, source.inputs.size() + stream.sourceIndex, offsetX, offsetY),
          socketCentre(sink, stream.sinkIndex, offsetX, offsetY)};
}

Stream* streamAt(const std::map<int, Stream*>& streams, int x, int y, int offsetX, int offsetY) {
  for (const auto& [id, stream] : streams) {
    const auto [from, to] = streamEnds(*stream, offsetX, offsetY);
    const std::vector<PlannerPoint> curve = streamCurve(from, to);
    // x uses the curve's extremes because the handles overshoot when the input lies left of the
    // output, while y always stays between the ends. The 3-pixel margin exceeds
    // kStreamHitDistance, so this filter drops no hit.
    const auto [left, right] = std::minmax_element(curve.begin(), curve.end(), [](auto a, auto b) { return a.x < b.x; });
    if (x < left->x - 3 || x > right->x + 3 || y < std::min(from.y, to.y) - 3 || y > std::max(from.y, to.y) + 3)
      continue;
    for (size_t i = 1; i < curve.size(); ++i)
      if (segmentDistance(curve[i - 1], curve[i], float(x), float(y)) <= kStreamHitDistance) return stream;
  }
  return nullptr;
}

BoundingBox::BoundingBox() : minX(INT_MAX), minY(INT_MAX), maxX(INT_MIN), maxY(INT_MIN) {}

void BoundingBox::grow(int left, int top, int right, int bottom) {
  minX = std::min(minX, left);
  minY = std::min(minY, top);
  maxX = std::max(maxX, right);
  maxY = std::max(maxY, bottom);
}

ScrollBarSetting scrollBarSetting(int minCoord, int maxCoord, int offset, int clientSize) {
  const int span = maxCoord - minCoord;
  const int over = span - clientSize;
  const int p = -offset - minCoord;  // how far the first box lies before the window
  // Boxes over 0..1000 with client 400 and offset -300 give p 300 and over 600, so the position is
  // 500 in a range of 1050 with a thumb of 50.
  if (over > 0) return {static_cast<int>(static_cast<double>(p) / over * span), 50, span + 50};
  // When everything fits, the position goes to the end if the first box lies above the window and
  // to the start if the last box runs past it; otherwise the range shrinks to the thumb plus the
  // spare room.
  if (p > 0) return {span, 50, span + 50};
  if (p < over) return {0, 50, span + 50};
  return {0, 50, 50 - over};
}

int scrolledOffset(ScrollRequest request, int position, int minCoord, int maxCoord, int offset, int clientSize) {
  const int span = maxCoord - minCoord;
  switch (request) {
    case ScrollRequest::TOP: return -minCoord;
    case ScrollRequest::BOTTOM: return clientSize - maxCoord;
    case ScrollRequest::LINE_UP: return offset + 1;
    case ScrollRequest::LINE_DOWN: return offset - 1;
    case ScrollRequest::PAGE_UP: return offset + 10;
    case ScrollRequest::PAGE_DOWN: return offset - 10;
    case ScrollRequest::THUMB_TRACK:
      if (span <= 0) return offset;
      // Inverts the position formula, so position 500 from the example above gives back offset
      // -300; the span check avoids dividing by zero.
      return static_cast<int>(-static_cast<double>(position) / span * (span - clientSize) - minCoord);
  }
  return offset;
}
