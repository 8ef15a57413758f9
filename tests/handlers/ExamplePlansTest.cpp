/*
 * Loads every .xap plan in the examples folder and lays out each handler box with a text measure
 * wider than the window's font. Checks that no two boxes overlap or come within kGap pixels of
 * each other. Plans are sorted so that failures appear in a stable order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/ZarnHandler.h"
#include "handlers/HandlerRegistry.h"
#include "model/TextConversion.h"
#include "plan/AnalysisPlan.h"
#include "plan/PlannerGeometry.h"
#include "tests/support/FixedTextMeasure.h"

namespace {

// Wider than the window's font, so that a plan passing here leaves room on screen.
const FixedTextMeasure kGenerousMeasure(7, 16);
constexpr int kGap = 6;  // pixels kept free between boxes, so sockets stay visible

std::vector<std::filesystem::path> shippedPlans() {
  std::vector<std::filesystem::path> plans;
  for (const auto& entry : std::filesystem::directory_iterator(ZARNEX_SOURCE_DIR "/examples"))
    if (entry.path().extension() == ".xap") plans.push_back(entry.path());
  std::sort(plans.begin(), plans.end());
  return plans;
}

TEST(ExamplePlansTest, NoBoxOfAShippedPlanOverlapsAnother) {
  const std::vector<std::filesystem::path> plans = shippedPlans();
  // Fails if the directory scan finds fewer plans than expected, instead of passing on an empty
  // list.
  ASSERT_GE(plans.size(), 4u);
  for (const auto& file : plans) {
    SCOPED_TRACE(file.filename().string());
    AnalysisPlan plan(handlerRegistry());
    plan.readPlan(file.wstring());
    std::vector<const ZarnHandler*> boxes;
    for (const auto& [id, handler] : plan.handlers()) {
      layoutBox(*handler, kGenerousMeasure);
      boxes.push_back(handler);
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const ZarnHandler& a = *boxes[i];
        const ZarnHandler& b = *boxes[j];
        // Two boxes are apart when one lies wholly left of, right of, above or below the other
        // with kGap to spare. With a at x 0 and width 100, b at x 106 passes and b at x 105 fails.
        const bool apart = a.x + a.layout.boxWidth + kGap <= b.x || b.x + b.layout.boxWidth + kGap <= a.x ||
                           a.y + a.layout.boxHeight + kGap <= b.y || b.y + b.layout.boxHeight + kGap <= a.y;
        EXPECT_TRUE(apart) << "\"" << toNarrow(a.description) << "\" and \"" << toNarrow(b.description) << "\"";
      }
    }
  }
}

}  // namespace
