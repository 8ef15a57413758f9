/*
 * Tests how an AnalysisPlan is written to and read from its XML plan file. A small factory knows
 * two handlers. Box has two optional integer inputs and two outputs. Empty has no pins and one
 * context key, MAX. The helpers add, join and outline build plans and print each one as a single
 * comparable line. Writing is checked against an empty-plan text and a golden file, and a written
 * plan must read back with its handler ids renumbered 1..n. Reading is checked for what it skips
 * with a warning, which INFO element wins, which errors leave the plan empty, and how contexts and
 * unknown keys are handled. A failed write must keep the previous file.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/HandlerFactory.h"
#include "framework/PinOperations.h"
#include "framework/Stream.h"
#include "model/Exceptions.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"
#include "model/TypedVectors.h"
#include "plan/AnalysisPlan.h"
#include "tests/TempDir.h"
#include "tests/WriteTrouble.h"

namespace {

// A handler with two optional integer inputs and two integer outputs.
class Box : public ZarnHandler {
 public:
  // The description is built once and shared. Plan files refer to Box by type 90.
  static const HandlerDescription& describe() {
    static const HandlerDescription description{
        90, &createHandlerOf<Box>, HandlerKind::SOURCE_OR_SINK, L"", L"", L"", DefinitionPanel::BLANK, {}, {},
        {}};
    return description;
  }
  Box(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y)
      : ZarnHandler(describe(), owner, std::move(context), x, y) {
    // Two input and two output pins, so valid pin numbers are 0 and 1.
    inputs.append(2);
    outputs.append(2);
    for (int i = 0; i < 2; ++i) {
      inputs[i].required = false;
      setPinType(ObjectType::INTEGER, inputs[i]);
      setPinType(ObjectType::INTEGER, outputs[i]);
    }
  }
  void applyContext() override {}
  void execute() override { reportDone(); }
};

// A handler without pins that knows the key MAX.
class Empty : public ZarnHandler {
 public:
  // MAX is the only key listed in Empty's description, with default 0.0. Keys missing from a
  // handler's description are warned about on reading.
  static const ContextKey<SimpleDouble> kMax;
  static const HandlerDescription& describe() {
    static const HandlerDescription description{91,
                                                &createHandlerOf<Empty>,
                                                HandlerKind::ALGORITHM,
                                                L"",
                                                L"",
                                                L"",
                                                DefinitionPanel::BLANK,
                                                {&kMax},
                                                {},
                                                {}};
    return description;
  }
  Empty(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y)
      : ZarnHandler(describe(), owner, std::move(context), x, y) {}
  void applyContext() override {}
  void execute() override { reportDone(); }
};

const ContextKey<SimpleDouble> Empty::kMax{L"MAX", 0.0};

const HandlerFactory& testFactory() {
  // Only types 90 and 91 are known. A plan naming any other type fails with "Unknown ID!".
  static const HandlerFactory factory({&Box::describe(), &Empty::describe()});
  return factory;
}

// Keeps what the plan logs.
class LoggingPlan : public AnalysisPlan {
 public:
  LoggingPlan() : AnalysisPlan(testFactory()) {}
  // Log output is gathered as narrow text, so a test can compare all warnings as one string.
  void log(const std::wstring& message) override { logged += toNarrow(message); }
  std::string logged;
};

std::wstring wide(const std::string& s) { return toWide(s); }

ZarnHandler* add(AnalysisPlan& plan, int type, int x, int y, const std::wstring& description) {
  // Creates the handler without a context, then passes ownership to the plan with registerHandler
  // and keeps a raw pointer for wiring.
  auto handler = testFactory().createHandler(&plan, nullptr, type, x, y);
  handler->description = description;
  ZarnHandler* raw = handler.get();
  plan.registerHandler(handler.release());
  return raw;
}

void join(AnalysisPlan& plan, ZarnHandler* source, int sourcePin, ZarnHandler* sink, int sinkPin) {
  // Connects the source's output pin to the sink's input pin through a new stream.
  plan.connect(std::make_unique<Stream>(&plan), source, sink, sourcePin, sinkPin);
}

// "id:type:description@x,y[P] ..." then "| source.pin>sink.pin ..." in id order.
std::string outline(const AnalysisPlan& plan) {
  std::string text;
  // handlers() and streams() are walked in id order. P marks pinParameters.
  for (const auto& [id, h] : plan.handlers())
    text += std::to_string(id) + ":" + std::to_string(h->handlerType()) + ":" + toNarrow(h->description) +
            "@" + std::to_string(h->x) + "," + std::to_string(h->y) + (h->pinParameters ? "P" : "") + " ";
  text += "|";
  // Each stream end is printed as the id of the handler that owns the pin list.
  for (const auto& [id, s] : plan.streams())
    text += " " + std::to_string(plan.handlerId(&s->sourceList->handler())) + "." +
            std::to_string(s->sourceIndex) + ">" + std::to_string(plan.handlerId(&s->sinkList->handler())) +
            "." + std::to_string(s->sinkIndex);
  return text;
}

std::string readError(const std::string& path) {
  // A failed read must leave the plan with no handlers, no streams and no path. "(read)" stands
  // for a read that succeeded.
  AnalysisPlan plan(testFactory());
  try {
    plan.readPlan(wide(path));
  } catch (const ZarnException& e) {
    EXPECT_TRUE(plan.handlers().empty());
    EXPECT_TRUE(plan.streams().empty());
    EXPECT_TRUE(plan.path.empty());
    return e.what();
  }
  return "(read)";
}

const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";

}  // namespace

TEST(AnalysisPlan, EmptyPlanFile) {
  TempDir dir;
  AnalysisPlan plan(testFactory());
  // Without a path the tab title is Unnamed. After writing it becomes the file name.
  EXPECT_EQ(plan.tabTitle(), L"Unnamed");
  plan.writePlan(wide(dir.path("empty.xap")));
  EXPECT_EQ(readWholeFile(dir.path("empty.xap")),
            std::string(kDeclaration) +
                "<XAP version=\"1.0\"><INFO NAME=\"Unnamed\" DESCRIPTION=\"\" OFFSET_X=\"0\" OFFSET_Y=\"0\"/>"
                "<HANDLERS/><STREAMS/></XAP>\n");
  EXPECT_EQ(plan.path, wide(dir.path("empty.xap")));
  EXPECT_EQ(plan.tabTitle(), L"empty.xap");
}

TEST(AnalysisPlan, GoldenFile) {
  TempDir dir;
  AnalysisPlan plan(testFactory());
  // Name and description contain non-ASCII characters, quotes, an ampersand and angle brackets, so
  // the golden file shows how each is written.
  plan.name = L"Gr\u00fcn & \"blau\" \u20ac";
  plan.description = L"<two> boxes";
  plan.offsetX = -20;
  plan.offsetY = 35;
  auto context = std::make_unique<HandlerContext>();
  context->setParameter(L"VALUE", std::make_unique<SimpleDouble>(0.1));
  auto vector = std::make_unique<VectorInt>(2);
  (*vector)[1] = 4;
  (*vector)[2] = 9;
  context->setParameter(L"VEC", std::move(vector));
  context->setParameter(L"PATH", std::make_unique<SimpleString>(L"#/a b.net"));
  auto first = testFactory().createHandler(&plan, std::move(context), 90, 10, 20);
  first->description = L"First";
  first->pinParameters = true;
  ZarnHandler* a = first.get();
  plan.registerHandler(first.release());
  ZarnHandler* b = add(plan, 90, 200, 20, L"Second");
  join(plan, a, 1, b, 0);
  plan.writePlan(wide(dir.path("golden.xap")));
  // Compared byte for byte. Reading the golden file and writing it again must reproduce it
  // exactly.
  EXPECT_EQ(readWholeFile(dir.path("golden.xap")), readWholeFile(ZARNEX_TEST_DATA "/plans/golden.xap"));

  AnalysisPlan read(testFactory());
  read.readPlan(wide(ZARNEX_TEST_DATA "/plans/golden.xap"));
  EXPECT_EQ(read.name, plan.name);
  read.writePlan(wide(dir.path("rewritten.xap")));
  EXPECT_EQ(readWholeFile(dir.path("rewritten.xap")), readWholeFile(ZARNEX_TEST_DATA "/plans/golden.xap"));
}

TEST(AnalysisPlan, WrittenPlanReadsBackRenumbered) {
  TempDir dir;
  AnalysisPlan plan(testFactory());
  ZarnHandler* a = add(plan, 90, 1, 2, L"A");
  // Handler 2 is removed to leave a gap. The live plan keeps ids 1, 3 and 4, and the file still
  // has INDEX 4.
  ZarnHandler* gone = add(plan, 91, 3, 4, L"gone");
  ZarnHandler* b = add(plan, 90, 5, 6, L"B");
  ZarnHandler* c = add(plan, 91, 7, 8, L"C");
  b->pinParameters = true;
  join(plan, a, 0, b, 1);
  join(plan, b, 1, a, 0);
  plan.removeHandler(gone);
  plan.name = L"gaps";
  plan.writePlan(wide(dir.path("gaps.xap")));
  EXPECT_EQ(outline(plan), "1:90:A@1,2 3:90:B@5,6P 4:91:C@7,8 | 1.0>3.1 3.1>1.0");
  EXPECT_NE(readWholeFile(dir.path("gaps.xap")).find("INDEX=\"4\""), std::string::npos);
  (void)c;

  AnalysisPlan read(testFactory());
  read.readPlan(wide(dir.path("gaps.xap")));
  // On reading, ids are renumbered 1..3 and the streams follow, so 3.1 becomes 2.1.
  EXPECT_EQ(outline(read), "1:90:A@1,2 2:90:B@5,6P 3:91:C@7,8 | 1.0>2.1 2.1>1.0");
  EXPECT_EQ(read.name, L"gaps");
  EXPECT_EQ(read.path, wide(dir.path("gaps.xap")));

  // After one round trip the output is stable: two writes of the same plan give identical files.
  read.writePlan(wide(dir.path("again.xap")));
  AnalysisPlan again(testFactory());
  again.readPlan(wide(dir.path("again.xap")));
  EXPECT_EQ(outline(again), outline(read));
  read.writePlan(wide(dir.path("third.xap")));
  EXPECT_EQ(readWholeFile(dir.path("third.xap")), readWholeFile(dir.path("again.xap")));
}

// A plan that keeps its warnings.
class WarnedPlan : public AnalysisPlan {
 public:
  using AnalysisPlan::AnalysisPlan;
  void warn(const std::wstring& line) override { warnings += toNarrow(line); }
  std::string warnings;
};

TEST(AnalysisPlan, ReadingToleratesWhatItSkips) {
  // Expected from the rows: handlers without TYPE or DESCRIPTION, with TYPE 0 or with a negative
  // INDEX are skipped with a warning, and a missing position defaults to 300,300. A missing INDEX
  // takes the first free id, INDEX 0 the next free one, and a repeated INDEX is dropped with no
  // warning. PIN_PARAMETERS 7 reads as set.
  struct Row {
    const char* name;
    const char* body;
    const char* outline;
    const char* warnings;
  } rows[] = {
      {"info only", "<INFO NAME=\"n\" OFFSET_X=\"3\"/>", "|", ""},
      {"pin parameters 7",
       "<HANDLERS><HANDLER INDEX=\"1\" TYPE=\"91\" DESCRIPTION=\"d\" PIN_PARAMETERS=\"7\"/>"
       "</HANDLERS>",
       "1:91:d@300,300P |", ""},
      {"skipped handlers",
       "<HANDLERS><HANDLER INDEX=\"1\" DESCRIPTION=\"no type\"/><HANDLER INDEX=\"2\" TYPE=\"91\"/>"
       "<HANDLER INDEX=\"-1\" TYPE=\"91\" DESCRIPTION=\"negative\"/>"
       "<HANDLER INDEX=\"4\" TYPE=\"0\" DESCRIPTION=\"type 0\"/>"
       "<HANDLER INDEX=\"5\" TYPE=\"91\" DESCRIPTION=\"kept\"><BOX><POSITION X=\"-4\"/></BOX></HANDLER>"
       "</HANDLERS>",
       "1:91:kept@-4,300 |",
       "Warning: HANDLER with INDEX 1 skipped: it has no TYPE.\n"
       "Warning: HANDLER with INDEX 2 skipped: it has no DESCRIPTION.\n"
       "Warning: HANDLER with INDEX -1 skipped: its INDEX is negative.\n"
       "Warning: HANDLER with INDEX 4 skipped: it has no TYPE.\n"},
      {"no index, duplicate index",
       "<HANDLERS><HANDLER INDEX=\"2\" TYPE=\"91\" DESCRIPTION=\"two\"/>"
       "<HANDLER TYPE=\"91\" DESCRIPTION=\"first free\"/><HANDLER INDEX=\"0\" TYPE=\"91\" "
       "DESCRIPTION=\"next\"/>"
       "<HANDLER INDEX=\"2\" TYPE=\"91\" DESCRIPTION=\"duplicate\"/></HANDLERS>",
       "1:91:first free@300,300 2:91:two@300,300 3:91:next@300,300 |", ""},
      {"skipped streams",
       "<HANDLERS><HANDLER INDEX=\"7\" TYPE=\"90\" DESCRIPTION=\"a\"/>"
       "<HANDLER INDEX=\"9\" TYPE=\"90\" DESCRIPTION=\"b\"/></HANDLERS><STREAMS>"
       "<STREAM SOURCE_INDEX=\"7\" SOURCE_PIN=\"1\" SINK_INDEX=\"9\" SINK_PIN=\"0\"/>"
       "<STREAM SOURCE_INDEX=\"7\" SOURCE_PIN=\"0\" SINK_INDEX=\"9\"/>"
       "<STREAM SOURCE_INDEX=\"7\" SOURCE_PIN=\"-1\" SINK_INDEX=\"9\" SINK_PIN=\"0\"/>"
       "<STREAM SOURCE_INDEX=\"8\" SOURCE_PIN=\"0\" SINK_INDEX=\"9\" SINK_PIN=\"0\"/>"
       "<STREAM SOURCE_INDEX=\"7\" SOURCE_PIN=\"2\" SINK_INDEX=\"9\" SINK_PIN=\"0\"/>"
       "<STREAM SOURCE_INDEX=\"7\" SOURCE_PIN=\"0\" SINK_INDEX=\"9\" SINK_PIN=\"5\"/>"
       "<STREAM SOURCE_INDEX=\"9\" SOURCE_PIN=\"0\" SINK_INDEX=\"7\" SINK_PIN=\"1\"/></STREAMS>",
       "1:90:a@300,300 2:90:b@300,300 | 1.1>2.0 2.0>1.1",
       "Warning: STREAM from handler 7 pin 0 to handler 9 pin -1 skipped: an attribute is missing or "
       "negative.\n"
       "Warning: STREAM from handler 7 pin -1 to handler 9 pin 0 skipped: an attribute is missing or "
       "negative.\n"
       "Warning: STREAM from handler 8 pin 0 to handler 9 pin 0 skipped: no source handler.\n"
       "Warning: STREAM from handler 7 pin 2 to handler 9 pin 0 skipped: no such source pin.\n"
       "Warning: STREAM from handler 7 pin 0 to handler 9 pin 5 skipped: no such sink pin.\n"},
      {"values that do not parse as their type",
       "<HANDLERS><HANDLER INDEX=\"1\" TYPE=\"91\" DESCRIPTION=\"d\"><CONTEXT>"
       "<MAX><OBJECT TYPE=\"15\" VALUE=\"abc\"/></MAX><N><OBJECT TYPE=\"17\" VALUE=\"12x\"/></N>"
       "<B><OBJECT TYPE=\"19\" VALUE=\"true\"/></B><S><OBJECT TYPE=\"18\" VALUE=\"any\"/></S>"
       "<T><OBJECT TYPE=\"21\" VALUE=\"99999999999\"/></T><OK><OBJECT TYPE=\"15\" VALUE=\"-1.5e3\"/></OK>"
       "</CONTEXT></HANDLER></HANDLERS>",
       "1:91:d@300,300 |",
       "Warning: handler 1, key MAX: VALUE does not parse as its type.\n"
       "Warning: handler 1, key N: VALUE does not parse as its type.\n"
       "Warning: handler 1, key B: VALUE does not parse as its type.\n"
       "Warning: handler 1, key T: VALUE does not parse as its type.\n"
       "Warning: handler 1 (d) ignores unknown parameter B\n"
       "Warning: handler 1 (d) ignores unknown parameter N\n"
       "Warning: handler 1 (d) ignores unknown parameter OK\n"
       "Warning: handler 1 (d) ignores unknown parameter S\n"
       "Warning: handler 1 (d) ignores unknown parameter T\n"},
      {"elements elsewhere",
       "<X><HANDLERS><HANDLER INDEX=\"1\" TYPE=\"91\" DESCRIPTION=\"d\"/></HANDLERS></X>"
       "<!-- c --><HANDLERS>text</HANDLERS>",
       "|", ""},
  };
  TempDir dir;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WarnedPlan plan(testFactory());
    // Each body is wrapped in an XAP root of version 9. Streams with a missing or negative
    // attribute, an unknown handler or a pin that does not exist are skipped. VALUE text is warned
    // about unless all of it parses, so "12x" fails here, and unknown keys are reported in sorted
    // order. HANDLERS elements that are not directly under the root are ignored.
    plan.readPlan(wide(dir.write("p.xap", std::string("<XAP version=\"9\">") + row.body + "</XAP>")));
    EXPECT_EQ(outline(plan), row.outline);
    EXPECT_EQ(plan.warnings, row.warnings);
  }
}

TEST(AnalysisPlan, InfoFields) {
  TempDir dir;
  AnalysisPlan plan(testFactory());
  plan.readPlan(wide(dir.write("p.xap",
                               "<XAP><INFO NAME=\"first\" DESCRIPTION=\"d &amp; &#xe9;\" OFFSET_X=\"5\"/>"
                               "<INFO NAME=\"second\" OFFSET_Y=\"x\" OTHER=\"1\"/></XAP>")));
  // INFO elements are applied in order. The later NAME wins, DESCRIPTION and OFFSET_X from the
  // first remain, the non-numeric OFFSET_Y reads as 0, and entities are decoded.
  EXPECT_EQ(plan.name, L"second");
  EXPECT_EQ(plan.description, L"d & \u00e9");
  EXPECT_EQ(plan.offsetX, 5);
  EXPECT_EQ(plan.offsetY, 0);
  AnalysisPlan bare(testFactory());
  // A bare root keeps the default name, and the title becomes the file name.
  bare.readPlan(wide(dir.write("q.xap", "<XAP/>")));
  EXPECT_EQ(bare.name, L"Unnamed");
  EXPECT_EQ(bare.tabTitle(), L"q.xap");
}

TEST(AnalysisPlan, UnreadablePlansLeaveThePlanUnchanged) {
  // Empty text and unclosed elements fail to parse. An unknown handler type, or an OBJECT that
  // cannot be built, aborts the whole read.
  struct Row {
    const char* content;
    const char* error;
  } rows[] = {
      {"", "Error: unable to parse file..."},
      {"<XAP><HANDLERS>", "Error: unable to parse file..."},
      {"<XAP><HANDLERS><HANDLER INDEX=\"1\" TYPE=\"91\" DESCRIPTION=\"a\"/>"
       "<HANDLER INDEX=\"2\" TYPE=\"38\" DESCRIPTION=\"b\"/></HANDLERS></XAP>",
       "Unknown ID!"},
      {"<XAP><HANDLERS><HANDLER INDEX=\"1\" TYPE=\"91\" DESCRIPTION=\"a\"><CONTEXT><K><OBJECT "
       "TYPE=\"3\"/></K>"
       "</CONTEXT></HANDLER></HANDLERS></XAP>",
       "Can not instantiate ZarnObject from XML!"},
  };
  TempDir dir;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.content);
    EXPECT_EQ(readError(dir.write("bad.xap", row.content)), row.error);
  }
  // A file that does not exist gives the same parse error.
  EXPECT_EQ(readError(dir.path("missing.xap")), "Error: unable to parse file...");
  // A root element other than XAP, including lowercase xap or XAP nested inside another root, is
  // rejected with the path in the message.
  for (const char* other : {"<SETTINGS/>", "<xap/>", "<!-- XAP --><X><XAP/></X>"}) {
    SCOPED_TRACE(other);
    const std::string path = dir.write("other.xml", other);
    EXPECT_EQ(readError(path), "not an analysis plan: " + path);
  }
}

TEST(AnalysisPlan, ContextsReadBack) {
  TempDir dir;
  AnalysisPlan plan(testFactory());
  // Of two CONTEXT elements only the last counts. An empty key element such as NONE still becomes
  // a key.
  plan.readPlan(
      wide(dir.write("p.xap",
                     "<XAP><HANDLERS><HANDLER INDEX=\"1\" TYPE=\"91\" DESCRIPTION=\"a\">"
                     "<CONTEXT><OLD><OBJECT TYPE=\"17\" VALUE=\"1\"/></OLD></CONTEXT>"
                     "<CONTEXT><MAX><OBJECT TYPE=\"15\" VALUE=\"2.5\"/></MAX><NONE/></CONTEXT>"
                     "</HANDLER><HANDLER INDEX=\"2\" TYPE=\"91\" DESCRIPTION=\"b\"/></HANDLERS></XAP>")));
  ASSERT_EQ(plan.handlers().size(), 2u);
  const HandlerContext* context = plan.handlers().at(1)->context();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->size(), 2) << "the last CONTEXT element counts";
  ASSERT_NE(context->parameter<SimpleDouble>(L"MAX"), nullptr);
  EXPECT_EQ(context->parameter<SimpleDouble>(L"MAX")->value, 2.5);
  EXPECT_TRUE(context->contains(L"NONE"));
  // A handler without CONTEXT has no context object at all.
  EXPECT_EQ(plan.handlers().at(2)->context(), nullptr);
}

TEST(AnalysisPlan, UnknownContextKeysAreWarnedAbout) {
  TempDir dir;
  LoggingPlan plan;
  plan.readPlan(
      wide(dir.write("p.xap",
                     "<XAP><HANDLERS><HANDLER INDEX=\"1\" TYPE=\"91\" DESCRIPTION=\"known\">"
                     "<CONTEXT><MAX><OBJECT TYPE=\"15\" VALUE=\"2.5\"/></MAX></CONTEXT></HANDLER>"
                     "<HANDLER TYPE=\"91\" DESCRIPTION=\"typo\"><CONTEXT><MAXX><OBJECT TYPE=\"15\" "
                     "VALUE=\"2.5\"/></MAXX><NONE/></CONTEXT></HANDLER>"
                     "<HANDLER INDEX=\"3\" TYPE=\"90\" DESCRIPTION=\"box\"><CONTEXT><MAX/></CONTEXT>"
                     "</HANDLER></HANDLERS></XAP>")));
  // The handler without INDEX gets id 2. MAX is known to Empty but not to Box, whose description
  // lists no keys.
  EXPECT_EQ(plan.logged,
            "Warning: handler 2 (typo) ignores unknown parameter MAXX\n"
            "Warning: handler 2 (typo) ignores unknown parameter NONE\n"
            "Warning: handler 3 (box) ignores unknown parameter MAX\n");
  EXPECT_EQ(plan.handlers().size(), 3u) << "warned about, still read";
  // Unknown keys stay in the context, so writing the plan keeps them.
  EXPECT_TRUE(plan.handlers().at(2)->context()->contains(L"MAXX")) << "and kept for writing";
}

TEST(AnalysisPlan, UnwritableFile) {
  TempDir dir;
  AnalysisPlan plan(testFactory());
  // Writing into a folder that does not exist throws, and the plan path stays empty.
  EXPECT_THROW(plan.writePlan(wide(dir.path("missing/p.xap"))), ZarnException);
  EXPECT_TRUE(plan.path.empty());
}

TEST(AnalysisPlan, AWriteThatFailsKeepsThePreviousFile) {
  const std::pair<WriteTrouble, std::string> rows[] = {
      {WriteTrouble::FILE_SIZE_LIMIT, "File too large"},
      {WriteTrouble::FULL_DEVICE, "No space left on device"},
      {WriteTrouble::READ_ONLY_FOLDER, "Read-only file system"},
  };
  for (const auto& [trouble, reason] : rows) {
    SCOPED_TRACE(reason);
    TempDir dir;
    // attemptWrite runs the write under the given trouble. The expected report gives the system
    // reason, says the old file was kept, and lists p.xap as the only file.
    const std::string report = attemptWrite(dir, "p.xap", trouble, [](const std::string& path) {
      AnalysisPlan plan(testFactory());
      plan.description = std::wstring(100000, L'd');  // beyond the limits of the small file systems
      plan.writePlan(wide(path));
    });
    if (report.rfind("skipped: ", 0) == 0) continue;  // no private mounts here
    EXPECT_EQ(report, reason + "\nold file kept\nfiles: p.xap");
  }
}
