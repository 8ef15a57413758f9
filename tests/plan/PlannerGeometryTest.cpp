#include <gtest/gtest.h>

#include <climits>

#include "framework/PinOperations.h"
#include "plan/PlannerGeometry.h"
#include "tests/support/TestHandlers.h"

namespace {

// 6 pixels per character, 13 pixels high.
class FixedMeasure : public TextMeasure {
 public:
  TextExtent extent(const std::wstring& text) const override {
    return {6 * static_cast<int>(text.size()), 13};
  }
};

TEST(PlannerGeometry, BoxAndSocketsFollowTheTitleAndThePinCount) {
  testing_handlers::PassThrough pass(nullptr);  // "Pass": 24 x 13; one input, one output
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
  EXPECT_EQ(l.inputSockets[0].labelX, 18);
  EXPECT_EQ(l.inputSockets[0].labelY, 17);
  ASSERT_EQ(l.outputSockets.size(), 2u);
  EXPECT_EQ(l.outputSockets[1].centreX, 54);
  EXPECT_EQ(l.outputSockets[1].centreY, 37);
  EXPECT_EQ(l.outputSockets[1].labelX, 24 + 22 - 24);  // right-aligned "long"
  EXPECT_EQ(l.outputSockets[1].labelY, 29);

  pass.description = L"A much longer title";
  layoutBox(pass, FixedMeasure());
  EXPECT_EQ(l.boxWidth, 64) << "a valid cache is kept";
}

TEST(PlannerGeometry, BoxHitTestTakesTheFirstHandlerInIdOrderAndTheOffset) {
  testing_handlers::Source a(nullptr), b(nullptr);
  for (auto* h : {&a, &b}) {
    h->description = L"Box";
    layoutBox(*h, FixedMeasure());  // 58 x 35
  }
  a.x = 100, a.y = 100;
  b.x = 120, b.y = 110;
  const std::map<int, ZarnHandler*> handlers{{1, &a}, {2, &b}};
  EXPECT_EQ(boxAt(handlers, 125, 115, 0, 0), &a);
  EXPECT_EQ(boxAt(handlers, 170, 140, 0, 0), &b);
  EXPECT_EQ(boxAt(handlers, 158, 110, 0, 0), &b) << "right edge of a is outside a";
  EXPECT_EQ(boxAt(handlers, 95, 95, -10, -10), &a);
  EXPECT_EQ(boxAt(handlers, 99, 100, 0, 0), nullptr);
}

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

TEST(PlannerGeometry, BoundingBoxStartsEmptyAndGrows) {
  BoundingBox box;
  EXPECT_TRUE(box.empty());
  EXPECT_EQ(box.minX, INT_MAX);
  box.grow(10, 20, 50, 60);
  box.grow(-5, 30, 40, 70);
  EXPECT_FALSE(box.empty());
  EXPECT_EQ(box.minX, -5);
  EXPECT_EQ(box.minY, 20);
  EXPECT_EQ(box.maxX, 50);
  EXPECT_EQ(box.maxY, 70);
}

}  // namespace
