#include "plan/PlannerGeometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "framework/Stream.h"
#include "framework/ZarnHandler.h"

void layoutBox(ZarnHandler& handler, const TextMeasure& measure) {
  HandlerLayout& layout = handler.layout;
  if (layout.valid) return;
  const TextExtent title = measure.extent(handler.description);
  const int tw = title.width;
  const int th = title.height;
  const int inputs = handler.inputs.size();
  const int outputs = handler.outputs.size();
  layout.titleWidth = tw;
  layout.titleHeight = th;
  layout.boxWidth = tw + 40;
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
  for (const auto& [id, handler] : handlers) {
    const int left = handler->x + offsetX;
    const int top = handler->y + offsetY;
    if (x >= left && x < left + handler->layout.boxWidth && y >= top &&
        y < top + handler->layout.boxHeight)
      return handler;
  }
  return nullptr;
}

PlannerPoint socketCentre(const ZarnHandler& handler, int socket, int offsetX, int offsetY) {
  const int inputs = handler.inputs.size();
  const SocketLayout& at = socket < inputs ? handler.layout.inputSockets.at(socket)
                                           : handler.layout.outputSockets.at(socket - inputs);
  return {handler.x + offsetX + at.centreX, handler.y + offsetY + at.centreY};
}

int socketAt(const ZarnHandler& handler, int x, int y, int offsetX, int offsetY) {
  const int sockets = handler.inputs.size() + handler.outputs.size();
  for (int socket = 0; socket < sockets; ++socket) {
    const PlannerPoint centre = socketCentre(handler, socket, offsetX, offsetY);
    const long long dx = x - centre.x;
    const long long dy = y - centre.y;
    if (dx * dx + dy * dy <= 25) return socket;
  }
  return -1;
}

namespace {

float distance(PlannerPoint a, float x, float y) {
  return std::sqrt((a.x - x) * (a.x - x) + (a.y - y) * (a.y - y));
}

}  // namespace

Stream* streamAt(const std::map<int, Stream*>& streams, int x, int y, int offsetX, int offsetY) {
  for (const auto& [id, stream] : streams) {
    const ZarnHandler& source = stream->sourcePin().handler();
    const ZarnHandler& sink = stream->sinkPin().handler();
    const PlannerPoint a = socketCentre(source, source.inputs.size() + stream->sourceIndex, offsetX, offsetY);
    const PlannerPoint b = socketCentre(sink, stream->sinkIndex, offsetX, offsetY);
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    const float length = distance(a, static_cast<float>(b.x), static_cast<float>(b.y));
    if (distance(a, px, py) + distance(b, px, py) < length + 0.1f) return stream;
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
  if (over > 0) return {static_cast<int>(static_cast<double>(p) / over * span), 50, span + 50};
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
      return static_cast<int>(-static_cast<double>(position) / span * (span - clientSize) - minCoord);
  }
  return offset;
}
