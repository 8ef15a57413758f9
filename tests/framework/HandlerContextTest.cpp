/*
 * Tests HandlerContext as a store of owned parameter objects keyed by name: setting a key again
 * replaces its object, and a key holding null still counts as present.
 */
#include <gtest/gtest.h>

#include "framework/HandlerContext.h"
#include "model/SimpleValues.h"

TEST(HandlerContext, StoresReplacesAndOrdersParameters) {
  HandlerContext context;
  EXPECT_EQ(context.getParameter(L"PATH"), nullptr);
  context.setParameter(L"TYPE", std::make_unique<SimpleInt>(3));
  context.setParameter(L"PATH", std::make_unique<SimpleString>(L"a.net"));
  context.setParameter(L"MAX", nullptr);
  context.setParameter(L"TYPE", std::make_unique<SimpleInt>(4));

  ASSERT_NE(context.parameter<SimpleInt>(L"TYPE"), nullptr);
  EXPECT_EQ(context.parameter<SimpleInt>(L"TYPE")->value, 4);
  // parameter<T> returns null when the stored object is of another class.
  EXPECT_EQ(context.parameter<SimpleInt>(L"PATH"), nullptr) << "wrong class";
  EXPECT_TRUE(context.contains(L"MAX"));
  EXPECT_EQ(context.getParameter(L"MAX"), nullptr);

  std::vector<std::wstring> keys;
  for (const auto& entry : context) keys.push_back(entry.first);
  // Iteration runs in key order, not insertion order.
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"MAX", L"PATH", L"TYPE"}));
}
