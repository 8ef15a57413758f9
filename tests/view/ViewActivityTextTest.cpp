/*
 * Walks every state of the view's state machine, including the states of nested machines, and
 * checks the text that viewActivityText gives for each state's name. The text is either empty or
 * free of underscores, and exactly ten states give text.
 */
#include "view/ViewActivityText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/TextConversion.h"
#include "plan/State.h"
#include "plan/StateMachine.h"
#include "view/NetworkViewMachine.h"

namespace {

// Depth first: each state's name is added before the names in its own machine.
void collectNames(const StateMachine& machine, std::vector<std::wstring>& names) {
  for (const auto& state : machine.states()) {
    names.push_back(state->name());
    if (state->subMachine()) collectNames(*state->subMachine(), names);
  }
}

}  // namespace

// Every state of the view's machine says something a user understands, or nothing.
TEST(ViewActivityText, NoStateNameReachesTheStatusBar) {
  std::vector<std::wstring> names;
  collectNames(*NetworkViewMachine::build(), names);
  int named = 0;
  for (const std::wstring& name : names) {
    SCOPED_TRACE(toNarrow(name));
    const std::wstring text = viewActivityText(name);
    if (!text.empty()) ++named;
    EXPECT_EQ(text.find(L'_'), std::wstring::npos);
  }
  // This pins how many states show text, so adding or removing a described state changes the
  // count.
  EXPECT_EQ(named, 10);
  EXPECT_EQ(viewActivityText(L"Stop Waiting"), L"");
  EXPECT_EQ(viewActivityText(L"Rotating"), L"Turning the view");
}
