/*
 * Tests ContextRegistry in three areas: the fixed mapping from command ids to context kinds,
 * routing of commands to the newest activated client of a matching kind, and what happens when
 * clients are released, destroyed or outlive the registry. Panel is a ContextClient that appends
 * each hook call to a shared log. Most tests then compare that log against the expected order of
 * activation, deactivation and command calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plan/ContextRegistry.h"

namespace {

// Records the hooks called on it.
class Panel : public ContextClient {
 public:
  // Registers with the registry under one kind when constructed. The log is held by reference, so
  // it must outlive the panel.
  Panel(ContextRegistry& registry, int kind, std::vector<std::string>& log, std::string name)
      : log_(log), name_(std::move(name)) {
    setContext(&registry, kind);
  }
  void activated(ContextRegistry&) override { log_.push_back(name_ + " activated"); }
  void deactivated(ContextRegistry&) override { log_.push_back(name_ + " deactivated"); }
  void command(ContextRegistry&, int commandId) override {
    log_.push_back(name_ + " " + std::to_string(commandId));
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

// The cases sit on both sides of each change in the mapping, such as 1021 (view only) next to 1022
// (both kinds), and 1032 (none) next to 1033 (planner). A shifted boundary therefore fails one
// case.
TEST(ContextRegistry, CommandIdsMapToTheirKinds) {
  const std::vector<int> view{kNetworkViewContext};
  const std::vector<int> both{kNetworkViewContext, kPlannerContext};
  const std::vector<int> planner{kPlannerContext};
  const std::vector<int> none;
  const struct {
    int id;
    std::vector<int> kinds;
  } cases[] = {{1000, none}, {1002, none}, {1003, view}, {1006, view}, {1007, view}, {1009, view},
               {1010, view}, {1021, view}, {1022, both}, {1025, both}, {1026, view}, {1030, view},
               {1031, none}, {1032, none}, {1033, planner}, {1042, planner}, {1043, none}, {1051, view},
               {1052, none}};
  for (const auto& c : cases) {
    // Tags any failure with the id under test, since one test covers every case.
    SCOPED_TRACE(c.id);
    EXPECT_EQ(ContextRegistry::kindsOf(c.id), c.kinds);
  }
}

TEST(ContextRegistry, RoutesToTheMostRecentlyActivatedPanelOfTheCommandsKinds) {
  std::vector<std::string> log;
  ContextRegistry registry;
  Panel plan1(registry, kPlannerContext, log, "plan1");
  Panel plan2(registry, kPlannerContext, log, "plan2");
  Panel view(registry, kNetworkViewContext, log, "view");

  // With no panel activated, there is no target even though panels of the kind exist.
  EXPECT_FALSE(registry.route(1040));  // nothing activated yet
  plan1.activate();
  // plan2 shares plan1's kind, so it takes over and plan1 gets a deactivated call. The view has a
  // different kind and leaves plan2 active, as the log shows.
  plan2.activate();  // plan1 is told it lost the planner commands
  view.activate();
  EXPECT_TRUE(registry.route(1040));
  // 1022 maps to both kinds, so among the matching active panels the newest wins: the view.
  EXPECT_TRUE(registry.route(1022));  // both kinds: the view is the newer
  // Reactivating plan1 deactivates plan2 and makes plan1 newer than the view, so 1022 now goes to
  // plan1.
  plan1.activate();
  EXPECT_TRUE(registry.route(1022));
  // 1031 maps to no kind, so route reports false and logs nothing.
  EXPECT_FALSE(registry.route(1031));
  EXPECT_EQ(log, (std::vector<std::string>{"plan1 activated", "plan1 deactivated", "plan2 activated",
                                           "view activated", "plan2 1040", "view 1022", "plan2 deactivated",
                                           "plan1 activated", "plan1 1022"}));
}

TEST(ContextRegistry, ReleasedAndDestroyedPanelsTakeNoCommands) {
  std::vector<std::string> log;
  ContextRegistry registry;
  Panel view(registry, kNetworkViewContext, log, "view");
  view.activate();
  // deactivate(false) leaves the panel as the target for its kind's commands. Only
  // deactivate(true) releases it.
  view.deactivate(false);
  EXPECT_EQ(registry.targetFor(1028), &view);
  view.deactivate(true);
  EXPECT_EQ(registry.targetFor(1028), nullptr);

  auto plan = std::make_unique<Panel>(registry, kPlannerContext, log, "plan");
  plan->activate();
  // Destroying an active panel must drop it from the registry, or targetFor would return a
  // dangling pointer.
  plan.reset();
  EXPECT_EQ(registry.targetFor(1040), nullptr);
  EXPECT_EQ(registry.targetFor(1023), nullptr);
}

TEST(ContextRegistry, PanelsMayOutliveTheRegistry) {
  std::vector<std::string> log;
  auto registry = std::make_unique<ContextRegistry>();
  Panel plan(*registry, kPlannerContext, log, "plan");
  plan.activate();
  registry.reset();
  // Destroying the registry clears each client's pointer to it, and activation then does nothing.
  EXPECT_EQ(plan.registry(), nullptr);
  plan.activate();  // no registry: nothing happens
  EXPECT_EQ(log, std::vector<std::string>{"plan activated"});
}

}  // namespace
