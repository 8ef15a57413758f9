/*
 * Checks the planner geometry helpers against a fixed text measure. It covers box and socket
 * layout, hit tests for boxes, sockets and streams, placing a box in a free spot, scroll bar
 * settings, scrolling, and the bounding box. Every hit test takes a window point plus the scroll
 * offset, and the expectations show the point tested in the plan is the window point minus that
 * offset. Each test lays out its boxes before hit testing or placing them, because those helpers
 * work from the layout and the position stored on the handler.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "framework/PinOperations.h"
#include "framework/Stream.h"
#include "plan/PlannerGeometry.h"
#include "tests/support/TestHandlers.h"

namespace {

// 6 pixels per character, 13 pixels high.
class FixedMeasure : public TextMeasure {
 public:
  // Width grows linearly with the character count, so "long" and "Pass" both measure 24 x 13 and
  // "Box" 18 x 13. Every expected coordinate in these tests follows from these sizes.
  TextExtent extent(const std::wstring& text) const override {
    return {6 * static_cast<int>(text.size()), 13};
  }
};

TEST(PlannerGeometry, BoxAndSocketsFollowTheTitleAndThePinCount) {
  testing_handlers::PassThrough pass(nullptr);  // "Pass": 24 x 13; one input, one output
  // A second, labelled output lets the test check right alignment and the vertical spacing between
  // sockets.
  pass.outputs.append(1);
  pass.outputs[1].label = L"long";
  layoutBox(pass, FixedMeasure());
  const HandlerLayout& l = pass.layout;
  EXPECT_TRUE(l.valid);
  EXPECT_EQ(l.boxWidth, 64);
  EXPECT_EQ(l.boxHeight, 13 + 24 + 10);
  ASSERT_EQ(l.inputSockets.size(), 1u);
  EXPECT_EQ(l.inputSockets[0].centreX, 10);
  EXPECT_EQ(l.inputSockets[0].centreY, 25);
  // The input label starts 8 px right of its socket centre (10 + 8) and 8 px above it (25 - 8).
  EXPECT_EQ(l.inputSockets[0].labelX, 18);
  EXPECT_EQ(l.inputSockets[0].labelY, 17);
  ASSERT_EQ(l.outputSockets.size(), 2u);
  EXPECT_EQ(l.outputSockets[1].centreX, 54);
  // The second output sits 12 px below the first, which is at y 25.
  EXPECT_EQ(l.outputSockets[1].centreY, 37);
  // "long" is 24 px wide, so starting at 22 its right end is 46, which is 8 px before the socket
  // centre at 54, mirroring the input label's gap.
  EXPECT_EQ(l.outputSockets[1].labelX, 24 + 22 - 24);  // right-aligned "long"
  EXPECT_EQ(l.outputSockets[1].labelY, 29);

  // The title changes after layout, but the layout is still marked valid, so the second call keeps
  // width 64.
  pass.description = L"A much longer title";
  layoutBox(pass, FixedMeasure());
  EXPECT_EQ(l.boxWidth, 64) << "a valid cache is kept";
}

TEST(PlannerGeometry, BoxHitTestTakesTheTopmostHandlerAndTheOffset) {
  testing_handlers::Source a(nullptr), b(nullptr);
  for (auto* h : {&a, &b}) {
    h->description = L"Box";
    layoutBox(*h, FixedMeasure());  // 58 x 35
  }
  a.x = 100, a.y = 100;
  b.x = 120, b.y = 110;
  // The map iterates in key order, so b (key 2) comes after a; the first expectation shows that
  // the later box wins where the two overlap.
  const std::map<int, ZarnHandler*> handlers{{1, &a}, {2, &b}};
  EXPECT_EQ(boxAt(handlers, 125, 115, 0, 0), &b) << "b is drawn over a";
  EXPECT_EQ(boxAt(handlers, 110, 105, 0, 0), &a);
  EXPECT_EQ(boxAt(handlers, 170, 140, 0, 0), &b);
  // a covers x 100 to 157, so x 158 is in b only (b spans 120 to 177).
  EXPECT_EQ(boxAt(handlers, 158, 110, 0, 0), &b) << "right edge of a is outside a";
  // With offset -10,-10 the window point (95,95) tests the plan point (105,105), which is inside
  // a.
  EXPECT_EQ(boxAt(handlers, 95, 95, -10, -10), &a);
  EXPECT_EQ(boxAt(handlers, 99, 100, 0, 0), nullptr);
}

TEST(PlannerGeometry, AFreeSpotKeepsClearOfEveryBoxInTheVisibleArea) {
  testing_handlers::Source a(nullptr), b(nullptr), placed(nullptr);
  for (auto* h : {&a, &b, &placed}) {
    h->description = L"Box";
    layoutBox(*h, FixedMeasure());  // 58 x 35
  }
  a.x = 20, a.y = 20;
  b.x = 120, b.y = 20;
  const std::map<int, ZarnHandler*> handlers{{1, &a}, {2, &b}, {3, &placed}};
  // Each case gives the visible area (left, top, width, height) and the top-left corner expected
  // for the placed box.
  const struct {
    int left, top, width, height;
    int x, y;
  } cases[] = {
      {0, 0, 400, 300, 200, 20},     // right of both boxes
      {0, 0, 200, 300, 20, 80},      // no room to the right: the next free row
      {-300, -200, 200, 150, -280, -180},  // an empty part of the plan: its top-left
      {0, 0, 100, 60, 20, 20},       // no room at all: the top-left
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.width));
    const PlannerPoint spot = freeSpot(handlers, placed, c.left, c.top, c.width, c.height);
    EXPECT_EQ(spot.x, c.x);
    EXPECT_EQ(spot.y, c.y);
  }
}

// In each case, min and max are the boxes' extent, offset is the scroll offset and client is the
// window size; the thumb stays 50 in all of them.
TEST(PlannerGeometry, ScrollBarsFollowTheBoxesAndTheOffset) {
  const struct {
    int min, max, offset, client;
    ScrollBarSetting expected;
  } cases[] = {
      {0, 1000, -250, 500, {500, 50, 1050}},  // wider than the window: proportional
      {0, 1000, 0, 500, {0, 50, 1050}},
      {100, 300, -150, 500, {200, 50, 250}},  // boxes start left of the window
      {100, 300, 500, 500, {0, 50, 250}},     // boxes end right of the window
      {100, 300, 0, 500, {0, 50, 350}},       // all in view
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.min);
    SCOPED_TRACE(c.offset);
    const ScrollBarSetting s = scrollBarSetting(c.min, c.max, c.offset, c.client);
    EXPECT_EQ(s.position, c.expected.position);
    EXPECT_EQ(s.thumb, c.expected.thumb);
    EXPECT_EQ(s.range, c.expected.range);
  }
}

TEST(PlannerGeometry, ScrollingPlacesTheBoxesAndTheThumbUndoesTheScrollBar) {
  // Every request starts from offset -300. TOP gives -min (-100). BOTTOM gives client - max (400 -
  // 1100 = -700). Lines move 1 px and pages move 10 px.
  const int min = 100, max = 1100, client = 400;
  const struct {
    ScrollRequest request;
    int position;
    int expected;
  } cases[] = {
      {ScrollRequest::TOP, 0, -100},      // the first box at the window's start
      {ScrollRequest::BOTTOM, 0, -700},   // the last box's end at the window's end
      {ScrollRequest::LINE_UP, 0, -299},
      {ScrollRequest::LINE_DOWN, 0, -301},
      {ScrollRequest::PAGE_UP, 0, -290},
      {ScrollRequest::PAGE_DOWN, 0, -310},
      {ScrollRequest::THUMB_TRACK, 500, -400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.request));
    EXPECT_EQ(scrolledOffset(c.request, c.position, min, max, -300, client), c.expected);
  }
  // Round trip: the position that scrollBarSetting reports for an offset, fed back as a thumb
  // drag, yields that same offset.
  for (int offset : {-100, -250, -700}) {
    SCOPED_TRACE(offset);
    const int position = scrollBarSetting(min, max, offset, client).position;
    EXPECT_EQ(scrolledOffset(ScrollRequest::THUMB_TRACK, position, min, max, 0, client), offset);
  }
  // When min equals max there is nothing to scroll, so the current offset -7 comes back unchanged.
  EXPECT_EQ(scrolledOffset(ScrollRequest::THUMB_TRACK, 30, 5, 5, -7, client), -7) << "boxes spanning nothing";
}

TEST(PlannerGeometry, SocketAndStreamHitTests) {
  testing_handlers::PassThrough pass(nullptr);  // 64 x 35; input (10, 25), output (54, 25)
  testing_handlers::Sink sink(nullptr);         // "Sink": input at (10, 25)
  layoutBox(pass, FixedMeasure());
  layoutBox(sink, FixedMeasure());
  pass.x = 0, pass.y = 0;
  sink.x = 200, sink.y = 0;
  const struct {
    int x, y;
    int socket;
  } sockets[] = {{10, 25, 0}, {13, 29, 0}, {14, 29, -1}, {54, 20, 1}, {60, 25, -1}, {32, 25, -1}};
  for (const auto& c : sockets) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // Each point is shifted by (3,-2) and the same offset is passed, so the plan point tested is
    // the listed one.
    EXPECT_EQ(socketAt(pass, c.x + 3, c.y - 2, 3, -2), c.socket);
  }

  // The sink is laid out at x 200, so its input is at (210,25) and the stream runs horizontally
  // along y 25.
  Stream stream(nullptr);  // from (54, 25) to (210, 25), then a second one
  stream.sourceList = &pass.outputs;
  stream.sourceIndex = 0;
  stream.sinkList = &sink.inputs;
  stream.sinkIndex = 0;
  const std::map<int, Stream*> streams{{1, &stream}};
  EXPECT_EQ(streamAt(streams, 130, 25, 0, 0), &stream);
  EXPECT_EQ(streamAt(streams, 54, 25, 0, 0), &stream) << "an end counts";
  EXPECT_EQ(streamAt(streams, 130, 27, 0, 0), &stream) << "2 px beside";
  EXPECT_EQ(streamAt(streams, 130, 28, 0, 0), nullptr) << "3 px beside";
  EXPECT_EQ(streamAt(streams, 220, 25, 0, 0), nullptr) << "beyond the end";
  EXPECT_EQ(streamAt(streams, 140, 35, 10, 10), &stream) << "with the offset";

  // A sink below and to the left: the curve leaves the output to the right,
  // turns and enters the input from the left, where a straight line would not pass.
  sink.x = 0, sink.y = 200;  // input at (10, 225)
  // The ends are the pass output (54,25) and the moved sink input (10,225).
  const std::vector<PlannerPoint> curve = streamCurve({54, 25}, {10, 225});
  // The comparator is reversed, so the "smallest" element is the rightmost point and the "largest"
  // is the leftmost.
  const auto [right, left] = std::minmax_element(curve.begin(), curve.end(), [](auto a, auto b) { return a.x > b.x; });
  EXPECT_GT(right->x, 54 + 15) << "leaves to the right";
  EXPECT_LT(left->x, 10 - 15) << "enters from the left";
  EXPECT_EQ(streamAt(streams, right->x, right->y, 0, 0), &stream);
  // (32,125) is ((54+10)/2, (25+225)/2).
  EXPECT_EQ(streamAt(streams, 32, 125, 0, 0), &stream) << "its middle is the middle of its ends";
  // At y 50 the straight segment is at x 48.5, so this point would hit a straight line but must
  // miss the curve.
  EXPECT_EQ(streamAt(streams, 48, 50, 0, 0), nullptr) << "the straight line's point is off the curve";
}

TEST(PlannerGeometry, BoundingBoxStartsEmptyAndGrows) {
  // A fresh box is empty, with min at INT_MAX so that the first grow sets it.
  BoundingBox box;
  EXPECT_TRUE(box.empty());
  EXPECT_EQ(box.minX, INT_MAX);
  box.grow(10, 20, 50, 60);
  // Each grow widens the box to cover its rectangle: the mins come from the smaller of 10/-5 and
  // 20/30, the maxes from the larger of 50/40 and 60/70.
  box.grow(-5, 30, 40, 70);
  EXPECT_FALSE(box.empty());
  EXPECT_EQ(box.minX, -5);
  EXPECT_EQ(box.minY, 20);
  EXPECT_EQ(box.maxX, 50);
  EXPECT_EQ(box.maxY, 70);
}

}  // namespace
