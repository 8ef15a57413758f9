/*
 * Drives the hierarchical state machine with a Recorder context, which logs every guard and action
 * along with the pending event number and answers guards from its flags. A machine is built once
 * from named states, nested sub-machines and transitions given as event, guard, action, source
 * name and target name. Event 0 marks a transition taken without an event. start() follows the
 * event-0 chain from Start, and postEvent or processEvents feeds events to a context. An event is
 * an int list whose element 0 is the event number and whose rest is payload.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/TextConversion.h"
#include "plan/StateMachine.h"
#include "plan/StateReporter.h"
#include "plan/TransitionContext.h"

namespace {

// Records every hook it runs (with the pending event number) and answers
// guards from its flags.
class Recorder : public TransitionContext, public StateReporter {
 public:
  bool pointerOnBox(int* event) override { return guard("onBox", event, onBox); }
  bool pointerOnStream(int* event) override { return guard("onStream", event, onStream); }
  // Passes only while a 95 is the pending event. It is logged as "sawClick", so the trace shows
  // each pending event it was tried with.
  bool hoverDue(int* event) override { return guard("sawClick", event, event[0] == 95); }
  void notePress(int* event) override {
    // Logs the payload (elements 1 and 2), not the event number.
    trace.push_back("notePress " + std::to_string(event[1]) + "," + std::to_string(event[2]));
  }
  void selectBox(int* event) override { action("selectBox", event); }
  void deselectAll(int* event) override { action("deselectAll", event); }
  void forgetKeys(int* event) override {
    action("forgetKeys", event);
    // Queues an event from inside an action, to show that queued events are handled in the same
    // processing call.
    queueEvent({116, 7, 8});
  }
  void enterIdle() override { trace.push_back("enterIdle"); }
  void leaveIdle() override { trace.push_back("leaveIdle"); }
  void stateChanged(State* current) override { reported.push_back(name(current)); }

  // Logs "none" when a context has no current state yet.
  static std::string name(const State* state) { return state ? toNarrow(state->name()) : "none"; }
  std::string state() const { return name(current()); }

  bool onBox = false;
  bool onStream = false;
  std::vector<std::string> trace;
  std::vector<std::string> reported;

 private:
  bool guard(const char* hook, const int* event, bool result) {
    trace.push_back(std::string(hook) + " " + std::to_string(event[0]));
    return result;
  }
  void action(const char* hook, const int* event) {
    trace.push_back(std::string(hook) + " " + std::to_string(event[0]));
  }
};

using Trace = std::vector<std::string>;

}  // namespace

TEST(StateMachine, StartFollowsTransitionsWithoutEvent) {
  StateMachine root;
  // The enter and leave hooks are given as members of StateAction and run on the context.
  root.addState(L"Idle", &StateAction::enterIdle, &StateAction::leaveIdle);
  root.addTransition(0, nullptr, nullptr, L"Start", L"Idle");
  // The 95 self-loop gives Idle a transition that waits for an event, so the start chain rests
  // there.
  root.addTransition(95, nullptr, nullptr, L"Idle", L"Idle");
  Recorder context;
  root.reporter = &context;
  EXPECT_EQ(context.current(), nullptr);
  root.start(context);
  EXPECT_EQ(context.state(), "Idle");
  EXPECT_EQ(context.trace, Trace{"enterIdle"});
  // The reporter is told of the state once, when start() has finished.
  EXPECT_EQ(context.reported, Trace{"Idle"});
}

TEST(StateMachine, NamesStartStatesAndKeepsTheFirstOwnerOfAName) {
  StateMachine root;
  State& idle = root.addState(L"Idle");
  StateMachine& nested = idle.addSubMachine();
  State& inner = nested.addState(L"Inner");
  State& twin = nested.addState(L"Idle");
  EXPECT_EQ(root.startState().name(), L"Start");
  // A nested machine's Start is named after its owning state, so root.find reaches it by
  // "Idle.Start".
  EXPECT_EQ(nested.startState().name(), L"Idle.Start");
  EXPECT_EQ(root.find(L"Idle.Start"), &nested.startState());
  // A lookup from the nested machine yields the outer Idle rather than its own twin, so the first
  // state to take a name keeps it.
  EXPECT_EQ(nested.find(L"Idle"), &idle);
  EXPECT_NE(&twin, &idle);
  EXPECT_EQ(inner.parent(), &idle);
  EXPECT_EQ(idle.parent(), nullptr);
  // An unknown source or target name throws as the transition is added.
  EXPECT_THROW(root.addTransition(0, nullptr, nullptr, L"Idle", L"Nowhere"), std::invalid_argument);
  EXPECT_THROW(root.addTransition(0, nullptr, nullptr, L"Nowhere", L"Idle"), std::invalid_argument);
}

TEST(StateMachine, EnteringANestedMachineRunsItsStartChain) {
  // Idle --95/notePress--> Work; Work.Start -> A -> (guard onBox) B; B waits for 116.
  StateMachine root;
  root.addState(L"Idle", &StateAction::enterIdle, &StateAction::leaveIdle);
  StateMachine& work = root.addState(L"Work").addSubMachine();
  work.addState(L"A");
  work.addState(L"B");
  root.addTransition(0, nullptr, nullptr, L"Start", L"Idle");
  root.addTransition(95, nullptr, &Action::notePress, L"Idle", L"Work");
  root.addTransition(0, nullptr, &Action::selectBox, L"Work.Start", L"A");
  root.addTransition(0, &Condition::pointerOnBox, &Action::deselectAll, L"A", L"B");
  root.addTransition(116, nullptr, nullptr, L"A", L"Idle");
  root.addTransition(116, nullptr, nullptr, L"B", L"Idle");

  Recorder context;
  root.start(context);
  context.onBox = true;
  context.trace.clear();
  root.postEvent(context, {95, 3, 4});
  // The start chain of Work runs to A, and A's guarded event-0 transition then moves on to B.
  EXPECT_EQ(context.state(), "B");
  // The event is consumed by the first transition; the payload stays readable.
  EXPECT_EQ(context.trace, (Trace{"notePress 3,4", "leaveIdle", "selectBox 0", "onBox 0", "deselectAll 0"}));
}

TEST(StateMachine, TransitionsWithoutEventBeforeAnEventTransitionAreGuardedExits) {
  StateMachine root;
  root.addState(L"Idle");
  root.addState(L"Busy");
  root.addTransition(0, nullptr, nullptr, L"Start", L"Busy");
  root.addTransition(0, &Condition::pointerOnBox, &Action::selectBox, L"Busy", L"Idle");
  root.addTransition(20, nullptr, &Action::deselectAll, L"Busy", L"Busy");
  root.addTransition(20, nullptr, nullptr, L"Idle", L"Idle");
  Recorder context;
  root.start(context);
  EXPECT_EQ(context.state(), "Busy");
  root.postEvent(context, {20});
  // With the guard failing, the 20 self-loop takes the event and Busy stays current.
  EXPECT_EQ(context.state(), "Busy");
  context.onBox = true;
  context.trace.clear();
  root.postEvent(context, {20});
  // The guard is tried with the tick pending and fires before the tick is used.
  EXPECT_EQ(context.trace, (Trace{"onBox 20", "selectBox 20"}));
  EXPECT_EQ(context.state(), "Idle");
}

TEST(StateMachine, FirstPassingGuardFiresElseTheParentIsSearched) {
  // Outer holds Inner; Inner has two transitions on 95 with guards; Outer has one on 95.
  StateMachine root;
  StateMachine& outer = root.addState(L"Outer").addSubMachine();
  outer.addState(L"Inner");
  root.addState(L"ByBox");
  root.addState(L"ByStream");
  root.addState(L"ByParent");
  root.addTransition(0, nullptr, nullptr, L"Start", L"Outer");
  root.addTransition(0, nullptr, nullptr, L"Outer.Start", L"Inner");
  root.addTransition(95, &Condition::pointerOnBox, nullptr, L"Inner", L"ByBox");
  root.addTransition(95, &Condition::pointerOnStream, nullptr, L"Inner", L"ByStream");
  root.addTransition(95, nullptr, nullptr, L"Outer", L"ByParent");
  struct Case {
    const char* name;
    bool onBox, onStream;
    const char* expected;
  };
  const Case cases[] = {
      {"both pass", true, true, "ByBox"},
      {"second passes", false, true, "ByStream"},
      {"none passes", false, false, "ByParent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder context;
    root.start(context);
    ASSERT_EQ(context.state(), "Inner");
    context.onBox = c.onBox;
    context.onStream = c.onStream;
    root.postEvent(context, {95, 0, 0});
    EXPECT_EQ(context.state(), c.expected);
  }
}

TEST(StateMachine, StatesWithoutTransitionsHandOverToTheirParent) {
  // Idle holds Done (no transitions); the Start chain ends in Done, then Idle rests.
  StateMachine root;
  StateMachine& idle = root.addState(L"Idle").addSubMachine();
  idle.addState(L"Done");
  root.addTransition(0, nullptr, nullptr, L"Start", L"Idle");
  root.addTransition(0, nullptr, nullptr, L"Idle.Start", L"Done");
  root.addTransition(27, nullptr, nullptr, L"Idle", L"Idle");
  Recorder context;
  root.start(context);
  // Done has no transitions, so its parent Idle is reported as the current state.
  EXPECT_EQ(context.state(), "Idle");
}

TEST(StateMachine, OnlyTheExitHookOfTheFiringStateRuns) {
  // Idle (exit leaveIdle) holds Inner (exit enterIdle as a marker); Idle's 95
  // transition fires from Inner.
  StateMachine root;
  StateMachine& idle = root.addState(L"Idle", nullptr, &StateAction::leaveIdle).addSubMachine();
  // Inner's exit hook is enterIdle, so it would show in the trace if it ran.
  idle.addState(L"Inner", nullptr, &StateAction::enterIdle);
  root.addState(L"Other");
  root.addTransition(0, nullptr, nullptr, L"Start", L"Idle");
  root.addTransition(0, nullptr, nullptr, L"Idle.Start", L"Inner");
  // The 116 self-loop lets the start chain rest in Inner.
  root.addTransition(116, nullptr, nullptr, L"Inner", L"Inner");
  root.addTransition(95, nullptr, nullptr, L"Idle", L"Other");
  Recorder context;
  root.start(context);
  ASSERT_EQ(context.state(), "Inner");
  root.postEvent(context, {95, 0, 0});
  EXPECT_EQ(context.state(), "Other");
  // Only Idle's leaveIdle runs; the exit hook of the nested Inner does not.
  EXPECT_EQ(context.trace, Trace{"leaveIdle"});
}

TEST(StateMachine, TransitionWithoutTargetMovesToTheParent) {
  StateMachine root;
  StateMachine& outer = root.addState(L"Outer").addSubMachine();
  outer.addState(L"Inner");
  root.addTransition(0, nullptr, nullptr, L"Start", L"Outer");
  root.addTransition(0, nullptr, nullptr, L"Outer.Start", L"Inner");
  // An empty target name sends the machine to the source's parent state.
  root.addTransition(145, nullptr, nullptr, L"Inner", L"");
  // The 95 self-loop lets Outer rest once the machine moves there.
  root.addTransition(95, nullptr, nullptr, L"Outer", L"Outer");
  Recorder context;
  root.start(context);
  root.postEvent(context, {145});
  EXPECT_EQ(context.state(), "Outer");
}

TEST(StateMachine, GuardWithoutEventSeesThePendingEvent) {
  StateMachine root;
  root.addState(L"Idle");
  root.addState(L"Clicked");
  root.addTransition(0, nullptr, nullptr, L"Start", L"Idle");
  root.addTransition(0, &Condition::hoverDue, nullptr, L"Idle", L"Clicked");
  root.addTransition(95, nullptr, nullptr, L"Idle", L"Idle");
  root.addTransition(116, nullptr, nullptr, L"Clicked", L"Idle");
  Recorder context;
  root.start(context);
  root.postEvent(context, {116, 0, 0});
  EXPECT_EQ(context.state(), "Idle") << "116 is dropped";
  root.postEvent(context, {95, 0, 0});
  EXPECT_EQ(context.state(), "Clicked");
  // The guard is tried when the machine starts (no pending event, logged 0), then with 116 and
  // with 95. Only 95 passes, and 116 finds no transition in Idle.
  EXPECT_EQ(context.trace, (Trace{"sawClick 0", "sawClick 116", "sawClick 95"}));
}

TEST(StateMachine, QueuedEventsFromHooksRunInTheSameProcessing) {
  StateMachine root;
  root.addState(L"Idle");
  root.addState(L"Down");
  root.addTransition(0, nullptr, nullptr, L"Start", L"Idle");
  root.addTransition(95, nullptr, &Action::forgetKeys, L"Idle", L"Down");
  root.addTransition(116, nullptr, &Action::notePress, L"Down", L"Idle");
  Recorder context;
  root.reporter = &context;
  root.start(context);
  context.reported.clear();
  root.postEvent(context, {95, 1, 2});
  EXPECT_EQ(context.state(), "Idle");
  // forgetKeys queues 116 with payload 7,8, and the same postEvent call handles it, so notePress
  // reads that payload and the machine returns to Idle.
  EXPECT_EQ(context.trace, (Trace{"forgetKeys 95", "notePress 7,8"}));
  // The intermediate state Down is never reported.
  EXPECT_EQ(context.reported, Trace{"Idle"}) << "reported once, after the queue is empty";
}

TEST(StateMachine, UnmatchedEventsAreDropped) {
  StateMachine root;
  root.addState(L"Idle");
  root.addTransition(0, nullptr, nullptr, L"Start", L"Idle");
  root.addTransition(95, nullptr, &Action::selectBox, L"Idle", L"Idle");
  Recorder context;
  root.start(context);
  // 48 has no transition and the empty event has no number; both are dropped without hooks, and
  // only 95 fires.
  context.queueEvent({48});
  context.queueEvent({});
  context.queueEvent({95});
  root.processEvents(context);
  EXPECT_EQ(context.state(), "Idle");
  EXPECT_EQ(context.trace, Trace{"selectBox 95"});
}

TEST(StateMachine, OneDefinitionDrivesSeveralContexts) {
  StateMachine root;
  root.addState(L"Idle");
  root.addState(L"Down");
  root.addTransition(0, nullptr, nullptr, L"Start", L"Idle");
  root.addTransition(95, nullptr, nullptr, L"Idle", L"Down");
  Recorder first, second;
  root.start(first);
  // The state lives in each context, so advancing one leaves the other in Idle.
  root.start(second);
  root.postEvent(first, {95});
  EXPECT_EQ(first.state(), "Down");
  EXPECT_EQ(second.state(), "Idle");
}
