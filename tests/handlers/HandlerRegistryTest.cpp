#include <gtest/gtest.h>

#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerRegistry.h"
#include "model/Exceptions.h"
#include "model/TextConversion.h"
#include "tests/handlers/DefinedContext.h"
#include "tests/plan/RecordingManager.h"

namespace {

// Handler kind of each type number 0..40 that names a class; -1 for the others.
const int kKinds[41] = {-1, -1, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 3, 0,  0, 0, 2,
                        2,  2,  2,  2, 2, 0, 2, 2, 2, 3, 2, 1, 1, 1, 1, 1, 1, -1, 2, 2};

}  // namespace

TEST(HandlerRegistry, EveryRowCreatesItsType) {
  RecordingManager plan;
  int classes = 0;
  for (int type = 0; type <= 45; ++type) {
    SCOPED_TRACE(type);
    if (!handlerRegistry().hasClass(type)) {
      try {
        handlerRegistry().createHandler(&plan, std::make_unique<HandlerContext>(), type, 1, 2);
        FAIL() << "created a handler";
      } catch (const ZarnException& e) {
        EXPECT_STREQ(e.what(), "Unknown ID!");
      }
      continue;
    }
    ++classes;
    auto handler = handlerRegistry().createHandler(&plan, definedContext(type), type, 7, 9);
    EXPECT_EQ(handler->handlerType(), type);
    EXPECT_EQ(handler->kind(), kKinds[type]);
    EXPECT_EQ(handler->owner(), &plan);
    EXPECT_EQ(handler->x, 7);
    EXPECT_EQ(handler->y, 9);
  }
  EXPECT_GE(classes, 19);
  EXPECT_FALSE(handlerRegistry().hasClass(HT_DEGREE_PARTITION));
}

TEST(HandlerRegistry, Placeholders) {
  struct Row {
    int type;
    const char* description;
  } rows[] = {
      {HT_DFS, "DFS"},
      {HT_DIJKSTRA, "Dijkstra"},
      {HT_FIND_CORES, "Find cores"},
      {HT_HIERARCHICAL_DECOMPOSITION, "Hierarchical decomposition"},
      {HT_NETWORK_MULTIPLICATION, "Multiplication"},
      {HT_SCCS, "SCCs"},
      {HT_VF2, "VF2"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.description);
    RecordingManager plan;
    auto handler = handlerRegistry().createHandler(&plan, nullptr, row.type, 0, 0);
    EXPECT_EQ(toNarrow(handler->description), row.description);
    EXPECT_EQ(handler->inputs.size() + handler->outputs.size(), 0);
    EXPECT_EQ(handler->context(), nullptr);
    plan.registerHandler(handler.release());
    plan.postEvent(EVENT_RUN);
    EXPECT_EQ(plan.runTicks(50), 50) << "never finishes";
    EXPECT_EQ(plan.unfinished(), 1);
    plan.postEvent(EVENT_STOP);
    EXPECT_TRUE(plan.isIdle());
    EXPECT_EQ(plan.logged,
              "Performing Analysis:\nStatic check...\nInitializing handlers...\nExecuting...\n"
              "Analysis terminated by user (0.000 seconds)!\n");
  }
}
