/*
 * Tests handler pins and the free functions beside them: default pin state, readiness and
 * connection checks, type-compatible connecting, publishing data into an output, and the spread of
 * obsolete marks downstream. The handlers come from the shared test handler set and are linked
 * through RecordingOwner, whose changed and finished lists the tests read; each test clears those
 * lists before the step under check. publish gives an output pin a new object, which the handler
 * then owns, makes that output current and marks everything downstream obsolete.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/HandlerPin.h"
#include "framework/PinOperations.h"
#include "tests/framework/RecordingOwner.h"
#include "tests/support/TestHandlers.h"

using namespace testing_handlers;

namespace {

// A value that tells when it is deleted.
class Tracked : public SimpleInt {
 public:
  // Sets the referenced flag when destroyed, so a test sees whether publish or a handler deleted
  // it; the flag must outlive the object.
  explicit Tracked(bool& deleted) : deleted_(deleted) {}
  ~Tracked() override { deleted_ = true; }

 private:
  bool& deleted_;
};

// Records pinTypeChanged calls.
class TypeWatcher : public Sink {
 public:
  using Sink::Sink;
  // Keeps the pin and its type from before the change.
  void pinTypeChanged(HandlerPin& pin, ObjectType oldType) override { seen.emplace_back(&pin, oldType); }
  std::vector<std::pair<HandlerPin*, ObjectType>> seen;
};

}  // namespace

// Inputs start required and outputs optional; every new pin starts obsolete, untyped, named "?",
// without data, and pointing back to its handler.
TEST(HandlerPin, NewPinsHaveTheDefaultsOfTheirSide) {
  RecordingOwner owner;
  NeverReady handler(&owner);
  handler.inputs.append(2);
  handler.outputs.append(1);
  for (const PinList* list : {&handler.inputs, &handler.outputs}) {
    for (const auto& pin : *list) {
      EXPECT_EQ(pin->isInput(), list == &handler.inputs);
      EXPECT_EQ(pin->required, pin->isInput());
      EXPECT_TRUE(pin->obsolete);
      EXPECT_EQ(pin->type, ObjectType::UNKNOWN);
      EXPECT_EQ(pin->name, L"?");
      EXPECT_EQ(pin->label, L"?");
      EXPECT_EQ(pin->data, nullptr);
      EXPECT_EQ(&pin->handler(), &handler);
    }
  }
}

// With no pins both checks hold trivially, even without an owner.
TEST(HandlerPin, HandlerWithoutPinsIsReadyAndConnected) {
  NeverReady handler(nullptr);
  EXPECT_TRUE(inputsReady(handler.inputs));
  EXPECT_TRUE(handler.requiredPinsConnected());
}

// A connected input is ready only when its source output is current, whether or not it is
// required; an unconnected input is ready only if optional, and the connection check looks only at
// required pins.
TEST(HandlerPin, ReadinessFollowsRequiredPinsAndCurrentSources) {
  struct Case {
    const char* name;
    bool required;
    bool connected;
    bool sourceCurrent;
    bool ready;
    bool connectedCheck;
  };
  const Case cases[] = {
      {"required, unconnected", true, false, false, false, false},
      {"optional, unconnected", false, false, false, true, true},
      {"connected, source obsolete", true, true, false, false, true},
      {"connected, source current", true, true, true, true, true},
      {"optional, source obsolete", false, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingOwner owner;
    Source source(&owner);
    Sink sink(&owner);
    sink.inputs[0].required = c.required;
    if (c.connected) owner.link(source, 0, sink, 0);
    if (c.sourceCurrent) publish(new SimpleInt(3), source.outputs[0]);
    EXPECT_EQ(inputsReady(sink.inputs), c.ready);
    // The free function and the member give the same answer.
    EXPECT_EQ(sink.inputsReady(), c.ready);
    EXPECT_EQ(sink.requiredPinsConnected(), c.connectedCheck);
  }
}

// A required output with no stream also fails the connection check.
TEST(HandlerPin, RequiredOutputMustBeConsumed) {
  Source source(nullptr);
  EXPECT_TRUE(source.requiredPinsConnected());
  source.outputs[0].required = true;
  EXPECT_FALSE(source.requiredPinsConnected());
}

// With two streams into one input, the input reads the first linked source's data, value 1;
// input<T> returns null for another class.
TEST(HandlerPin, InputReadsTheFirstStreamsSource) {
  RecordingOwner owner;
  Source first(&owner, 1), second(&owner, 2);
  Sink sink(&owner);
  EXPECT_EQ(sink.inputData(0), nullptr);
  owner.link(first, 0, sink, 0);
  owner.link(second, 0, sink, 0);
  publish(new SimpleInt(1), first.outputs[0]);
  publish(new SimpleInt(2), second.outputs[0]);
  ASSERT_NE(sink.input<SimpleInt>(0), nullptr);
  EXPECT_EQ(sink.input<SimpleInt>(0)->value, 1);
  EXPECT_EQ(sink.input<SimpleDouble>(0), nullptr);
}

// An untyped output never connects, equal types connect without asking the sink, and an untyped
// input defers to acceptsInputType.
TEST(HandlerPin, CanConnectComparesTypes) {
  struct Case {
    const char* name;
    ObjectType sourceType;
    ObjectType sinkType;
    bool accepts;  // the sink's acceptsInputType
    bool expected;
  };
  const Case cases[] = {
      {"untyped output never connects", ObjectType::UNKNOWN, ObjectType::INTEGER, true, false},
      {"untyped output to untyped input", ObjectType::UNKNOWN, ObjectType::UNKNOWN, true, false},
      {"equal types", ObjectType::INTEGER, ObjectType::INTEGER, false, true},
      {"different types", ObjectType::INTEGER, ObjectType::NETWORK, true, false},
      {"untyped input that accepts", ObjectType::PARTITION, ObjectType::UNKNOWN, true, true},
      {"untyped input that refuses", ObjectType::PARTITION, ObjectType::UNKNOWN, false, false},
  };
  class Picky : public Sink {
   public:
    using Sink::Sink;
    bool acceptsInputType(ObjectType type, int inIndex) const override {
      // The question is recorded so the test can check which type and input index were asked.
      asked = {type, inIndex};
      return accepts;
    }
    bool accepts = true;
    mutable std::pair<ObjectType, int> asked{ObjectType::UNKNOWN, -1};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Source source(nullptr);
    Picky sink(nullptr);
    source.outputs[0].type = c.sourceType;
    sink.inputs[0].type = c.sinkType;
    sink.accepts = c.accepts;
    EXPECT_EQ(source.canConnect(0, sink, 0), c.expected);
    // Only in this case is the sink asked, with the source's type and input 0.
    if (c.sourceType != ObjectType::UNKNOWN && c.sinkType == ObjectType::UNKNOWN) {
      EXPECT_EQ(sink.asked, std::make_pair(c.sourceType, 0));
    }
  }
}

// Publishing the same pointer again keeps it and clears obsolete; publishing a different object
// deletes the previous one.
TEST(HandlerPin, PublishKeepsTheSameObjectAndDeletesAnother) {
  Source source(nullptr);
  bool firstDeleted = false, secondDeleted = false;
  auto* first = new Tracked(firstDeleted);
  publish(first, source.outputs[0]);
  EXPECT_FALSE(source.outputs[0].obsolete);
  source.outputs[0].obsolete = true;
  publish(first, source.outputs[0]);
  EXPECT_FALSE(firstDeleted);
  EXPECT_FALSE(source.outputs[0].obsolete);
  publish(new Tracked(secondDeleted), source.outputs[0]);
  EXPECT_TRUE(firstDeleted);
  EXPECT_FALSE(secondDeleted);
}

// The handler owns its output data and deletes it with itself.
TEST(HandlerPin, DeletingAHandlerDeletesItsData) {
  bool deleted = false;
  {
    Source source(nullptr);
    publish(new Tracked(deleted), source.outputs[0]);
  }
  EXPECT_TRUE(deleted);
}

TEST(HandlerPin, PublishMarksTheWholeDownstreamObsolete) {
  // a -> b -> c and a -> d (fan-out).
  RecordingOwner owner;
  Source a(&owner);
  PassThrough b(&owner), d(&owner);
  PassThrough c(&owner);
  Stream& ab = owner.link(a, 0, b, 0);
  Stream& bc = owner.link(b, 0, c, 0);
  Stream& ad = owner.link(a, 0, d, 0);
  // Executing in upstream order makes every output current.
  for (ZarnHandler* h : std::initializer_list<ZarnHandler*>{&a, &b, &c, &d}) h->execute();
  for (PassThrough* h : {&b, &c, &d}) EXPECT_FALSE(h->outputs[0].obsolete);
  // The value a published, 3, reached c through b.
  EXPECT_EQ(c.outputs[0].data ? static_cast<SimpleInt*>(c.outputs[0].data.get())->value : 0, 3);

  owner.changed.clear();
  // b, c and d become obsolete but keep their old data, and the changed streams come in
  // depth-first order: ab, bc, then ad.
  publish(new SimpleInt(5), a.outputs[0]);
  EXPECT_FALSE(a.outputs[0].obsolete);
  for (PassThrough* h : {&b, &c, &d}) {
    EXPECT_TRUE(h->outputs[0].obsolete);
    EXPECT_NE(h->outputs[0].data, nullptr) << "old data is kept until replaced";
  }
  EXPECT_EQ(owner.changed, (std::vector<Stream*>{&ab, &bc, &ad}));
}

// Marking stops at a handler already being marked, so each stream in the cycle is reported once.
TEST(HandlerPin, ObsoleteMarksFollowACycleOnce) {
  RecordingOwner owner;
  PassThrough a(&owner), b(&owner);
  owner.link(a, 0, b, 0);
  owner.link(b, 0, a, 0);
  a.outputs[0].obsolete = b.outputs[0].obsolete = false;
  owner.changed.clear();
  markOutputsObsolete(a);
  EXPECT_TRUE(a.outputs[0].obsolete);
  EXPECT_TRUE(b.outputs[0].obsolete);
  EXPECT_EQ(owner.changed.size(), 2u);  // a->b, then b->a, which finds a being marked
}

// Two inputs and two outputs; does nothing.
class Joiner : public NeverReady {
 public:
  // Two pins on each side let the ladder join rungs by two parallel streams.
  explicit Joiner(ExecutionManagerInterface* owner) : NeverReady(owner) {
    inputs.append(2);
    outputs.append(2);
  }
};

TEST(HandlerPin, ObsoleteMarksReachEachHandlerOnceWhateverThePathsToIt) {
  // A ladder: every rung joined to the next by two streams, so 2^20 paths
  // lead to the last one.
  RecordingOwner owner;
  std::vector<std::unique_ptr<Joiner>> ladder;
  for (int k = 0; k < 21; ++k) ladder.push_back(std::make_unique<Joiner>(&owner));
  // 21 rungs joined by two streams each make 40 streams.
  for (int k = 0; k < 20; ++k)
    for (int pin = 0; pin < 2; ++pin) owner.link(*ladder[k], pin, *ladder[k + 1], pin);
  // Every rung current, from the top down.
  for (const auto& rung : ladder)
    for (int pin = 0; pin < 2; ++pin) publish(new SimpleInt(pin), rung->outputs[pin]);
  owner.changed.clear();
  // Each stream is reported once, 40 in all, rather than once per path.
  markOutputsObsolete(*ladder[0]);
  EXPECT_EQ(owner.changed.size(), 40u);
  for (const auto& rung : ladder) EXPECT_TRUE(rung->outputs[1].obsolete);

  // Below a rung that was obsolete already, the sinks were told then: a second
  // wave tells only the first rung's streams.
  owner.changed.clear();
  // Rung 1 is already obsolete, so marking stops there and only rung 0's two streams are reported.
  markOutputsObsolete(*ladder[0]);
  EXPECT_EQ(owner.changed.size(), 2u);
}

// Linking marks the sink's outputs obsolete so its stale data is recomputed, while the source
// keeps its current data.
TEST(HandlerPin, ConnectingAnInputMakesTheOutputsObsolete) {
  RecordingOwner owner;
  Source source(&owner);
  PassThrough pass(&owner);
  publish(new SimpleInt(1), source.outputs[0]);
  publish(new SimpleInt(2), pass.outputs[0]);
  owner.link(source, 0, pass, 0);
  EXPECT_FALSE(source.outputs[0].obsolete) << "the output side is not marked";
  EXPECT_TRUE(pass.outputs[0].obsolete);
}

// setPinType reports every stream on the pin and calls pinTypeChanged with the old type, INTEGER
// for a Sink input.
TEST(HandlerPin, SetPinTypeNotifiesStreamsAndHandler) {
  RecordingOwner owner;
  Source source(&owner);
  TypeWatcher sink(&owner);
  Stream& stream = owner.link(source, 0, sink, 0);
  owner.changed.clear();
  sink.seen.clear();
  setPinType(ObjectType::NETWORK, sink.inputs[0]);
  EXPECT_EQ(sink.inputs[0].type, ObjectType::NETWORK);
  EXPECT_EQ(owner.changed, std::vector<Stream*>{&stream});
  ASSERT_EQ(sink.seen.size(), 1u);
  EXPECT_EQ(sink.seen[0], std::make_pair(&sink.inputs[0], ObjectType::INTEGER));
}

// Only the first report of a run counts; later reports are ignored until prepareRun starts a new
// run.
TEST(HandlerPin, ReportsCountOncePerRun) {
  RecordingOwner owner;
  Source handler(&owner);
  handler.reportDone();
  handler.reportDone();
  handler.reportFailure(L"late");
  EXPECT_EQ(handler.status(), RunStatus::DONE);
  ASSERT_EQ(owner.finished.size(), 1u);
  // A done report carries an empty message.
  EXPECT_EQ(owner.finished[0].second, L"");

  handler.prepareRun();
  EXPECT_FALSE(handler.isFinished());
  handler.reportFailure(L"broken");
  handler.reportDone();
  EXPECT_EQ(handler.status(), RunStatus::FAILED);
  ASSERT_EQ(owner.finished.size(), 2u);
  EXPECT_EQ(owner.finished[1].second, L"broken");
}

// The summary shows label and type, and adds a value line only once data has been published.
TEST(HandlerPin, SummaryTextOfAPin) {
  Source source(nullptr);
  EXPECT_EQ(summaryText(source.outputs[0]), L"Value\nType: INTEGER");
  publish(new SimpleInt(7), source.outputs[0]);
  EXPECT_EQ(summaryText(source.outputs[0]), L"Value\nType: INTEGER\nValue: 7");
}
