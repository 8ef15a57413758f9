/*
 * Tests the structure loader and saver handlers: their pins and path fields for each object type,
 * and plans in which a loader feeds a saver through a RecordingManager whose run() returns the
 * lines it logged. LoadSave builds that two-handler plan. It registers both handlers, connects
 * loader output 0 to saver input 0, and then gives the saver's input pin the loaded type, so the
 * saver's name, label and file filter follow that type. The tests compare whole logs, written file
 * contents and context parameters after path edits. They also cover static-check failures, reader
 * and writer errors, and a save that fails part way through writing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/HeadlessPath.h"
#include "framework/PinOperations.h"
#include "framework/Stream.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerRegistry.h"
#include "handlers/structure/ZarnStructureLoader.h"
#include "handlers/structure/ZarnStructureSaver.h"
#include "io/ProgramRoot.h"
#include "model/Exceptions.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"
#include "tests/TempDir.h"
#include "tests/WriteTrouble.h"
#include "tests/handlers/DefinedContext.h"
#include "tests/plan/RecordingManager.h"

namespace fs = std::filesystem;

namespace {

// Builds the context a loader reads when it is constructed: TYPE as a SimpleObjectType number and
// PATH turned into a wide string. OutputPinOfEachType shows that the loader constructor throws
// "Unknown type!" for any TYPE outside 1..14.
std::unique_ptr<HandlerContext> loaderContext(int type, const std::string& path) {
  auto context = std::make_unique<HandlerContext>();
  context->setParameter(L"TYPE", std::make_unique<SimpleObjectType>(type));
  context->setParameter(L"PATH", std::make_unique<SimpleString>(toWide(path)));
  return context;
}

// A plan of a loader feeding a saver (which takes the loader's type).
struct LoadSave {
  LoadSave(int type, const std::string& in, const std::string& out) {
    // Both handlers are created with &plan before they are registered with it. The pointers are
    // kept so tests can reach the pins and path fields after the plan has them.
    loader = new ZarnStructureLoader(&plan, loaderContext(type, in), 0, 0);
    auto context = std::make_unique<HandlerContext>();
    context->setParameter(L"PATH", std::make_unique<SimpleString>(toWide(out)));
    saver = new ZarnStructureSaver(&plan, std::move(context), 200, 0);
    plan.registerHandler(loader);
    plan.registerHandler(saver);
    plan.connect(std::make_unique<Stream>(&plan), loader, saver, 0, 0);
    // Runs after connect. It gives the saver's input the loaded type, so the round-trip test sees
    // "Network file" as the saver's input name for type 1.
    setPinType(objectTypeFromNumber(type), saver->inputs[0]);
  }
  // Runs to the end; the lines logged by this run.
  std::string run() { return plan.run(); }

  // Declared before the two pointers; both handlers below are built against this plan and
  // registered with it.
  RecordingManager plan;
  ZarnStructureLoader* loader;
  ZarnStructureSaver* saver;
};

// The filter shared by loader and saver for type 1: four display-text and pattern pairs separated
// by '|', the last of which matches both .csv and .tsv.
const char* kNetworkFilter =
    "Network file (*.net)|*.net|GraphML file (*.graphml)|*.graphml|GML file (*.gml)|*.gml|"
    "Edge list (*.csv;*.tsv)|*.csv;*.tsv";

// Three labelled vertices, an edge 1-2 with no weight and an edge 2-3 of weight 0.5. The round
// trip shows how the saver writes this back.
const char* kNetwork = "*Vertices 3\n1 \"a\"\n2 \"b\"\n3 \"c\"\n*Edges\n1 2\n2 3 0.5\n";

// The four lines logged by every run that passes the static check, before the handlers' own lines.
// A run that fails the static check logs only the first two of them, followed by the reason and
// "Static check failed!", as the FailuresEndTheRun rows show.
std::string runLines(const std::string& middle) {
  return "Performing Analysis:\nStatic check...\nInitializing handlers...\nExecuting...\n" + middle;
}

// Gives the tests the wildcard, dialog kind, enabled flag and edit() of a handler's path field.
HeadlessPath& headless(ParameterPath& path) { return static_cast<HeadlessPath&>(path); }

}  // namespace

// For each valid type the loader has exactly one output and no inputs, with the name, label, type
// number and filter of its row. Types 6 and 7 give the same name and label. Types 0, 15 and -1,
// which lie just outside 1..14 or are negative, throw from the constructor.
TEST(StructureLoader, OutputPinOfEachType) {
  struct Row {
    int type;
    const char *name, *label, *filter;
  } rows[] = {
      {1, "Loaded network", "net", kNetworkFilter},
      {2, "Loaded partition", "clu", "Partition file (*.clu)|*.clu"},
      {3, "Loaded double vector", "f_vec", "Vector file (*.vec)|*.vec"},
      {4, "Loaded float vector", "f_vec", "Vector file (*.vec)|*.vec"},
      {5, "Loaded integer vector", "i_vec", "Vector file (*.vec)|*.vec"},
      {6, "Loaded string vector", "s_vec", "Vector file (*.vec)|*.vec"},
      {7, "Loaded string vector", "s_vec", "Vector file (*.vec)|*.vec"},
      {8, "Loaded bool vector", "b_vec", "Vector file (*.vec)|*.vec"},
      {9, "Loaded style vector", "t_vec", "Vector file (*.vec)|*.vec"},
      {10, "Loaded permutation", "per", "Permutation file (*.per)|*.per"},
      {11, "Loaded cluster", "cls", "Cluster file (*.cls)|*.cls"},
      {12, "Loaded Hierarchy Tree", "t_hie", "Hierarchy file (*.htr)|*.htr"},
      {13, "Loaded node hierarchy", "n_hie", "Hierarchy file (*.hie)|*.hie"},
      {14, "Loaded link Hierarchy", "l_hie", "Hierarchy file (*.hie)|*.hie"},
  };
  RecordingManager plan;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    ZarnStructureLoader loader(&plan, loaderContext(row.type, "#/x"), 0, 0);
    ASSERT_EQ(loader.outputs.size(), 1);
    EXPECT_EQ(loader.inputs.size(), 0);
    EXPECT_EQ(toNarrow(loader.outputs[0].name), row.name);
    EXPECT_EQ(toNarrow(loader.outputs[0].label), row.label);
    EXPECT_EQ(typeNumber(loader.outputs[0].type), row.type);
    EXPECT_EQ(toNarrow(headless(loader.pathField()).wildcard()), row.filter);
    EXPECT_EQ(loader.pathField().path(), L"#/x");
    EXPECT_EQ(headless(loader.pathField()).dialog(), PathDialog::OPEN_EXISTING);
  }
  for (int type : {0, 15, -1}) {
    SCOPED_TRACE(type);
    try {
      ZarnStructureLoader loader(&plan, loaderContext(type, ""), 0, 0);
      // Reaching this line means the constructor accepted the type, so the row fails.
      FAIL() << "constructed";
    } catch (const ZarnException& e) {
      EXPECT_STREQ(e.what(), "Unknown type!");
    }
  }
  // A context holding only TYPE: the loader must add PATH as an empty SimpleString rather than
  // leave it absent.
  auto context = std::make_unique<HandlerContext>();
  context->setParameter(L"TYPE", std::make_unique<SimpleObjectType>(2));
  ZarnStructureLoader withoutPath(&plan, std::move(context), 0, 0);
  ASSERT_NE(withoutPath.context()->parameter<SimpleString>(L"PATH"), nullptr);
  EXPECT_EQ(withoutPath.context()->parameter<SimpleString>(L"PATH")->value, L"");
}

// The saver starts from a null context, where its pin is "Type undefined" and its path field is
// disabled but set to the SAVE dialog. The rows then set the pin type in order, and each step is
// checked against the state the previous step left behind.
TEST(StructureSaver, InputPinOfEachType) {
  struct Row {
    int type;
    const char *name, *label, *filter;
  } rows[] = {
      {1, "Network file", "net", kNetworkFilter},
      {2, "Partition file", "clu", "Partition file (*.clu)|*.clu"},
      {3, "Vector double file", "vec", "Vector file (*.vec)|*.vec"},
      {4, "Vector float file", "vec", "Vector file (*.vec)|*.vec"},
      {5, "Vector int file", "vec", "Vector file (*.vec)|*.vec"},
      {6, "Vector string file", "vec", "Vector file (*.vec)|*.vec"},
      {7, "Vector string file", "vec", "Vector file (*.vec)|*.vec"},
      {8, "Vector bool file", "vec", "Vector file (*.vec)|*.vec"},
      {9, "Vector style file", "vec", "Vector file (*.vec)|*.vec"},
      {10, "Permutation file", "per", "Permutation file (*.per)|*.per"},
      {11, "Cluster file", "cls", "Cluster file (*.cls)|*.cls"},
      {12, "Cluster file", "cls", ""},
      {13, "Node hierarchy file", "hie", "Hierarchy file (*.hie)|*.hie"},
      {14, "Link hierarchy file", "hie", "Hierarchy file (*.hie)|*.hie"},
      {15, "Link hierarchy file", "hie", ""},
      {0, "Type undefined", "?", ""},
  };
  RecordingManager plan;
  ZarnStructureSaver saver(&plan, nullptr, 0, 0);
  EXPECT_EQ(toNarrow(saver.inputs[0].name), "Type undefined");
  EXPECT_FALSE(headless(saver.pathField()).enabled());
  EXPECT_EQ(headless(saver.pathField()).dialog(), PathDialog::SAVE);
  for (const Row& row : rows) {  // each row keeps the name of the row before for types without one
    SCOPED_TRACE(row.type);
    setPinType(objectTypeFromNumber(row.type), saver.inputs[0]);
    EXPECT_EQ(toNarrow(saver.inputs[0].name), row.name);
    EXPECT_EQ(toNarrow(saver.inputs[0].label), row.label);
    EXPECT_EQ(toNarrow(headless(saver.pathField()).wildcard()), row.filter);
    // The path field is enabled for every nonzero type, even types 12 and 15, whose filter is
    // empty.
    EXPECT_EQ(headless(saver.pathField()).enabled(), row.type != 0);
    // TYPE follows the pin's number as set, so 15 and 0 are stored as they are.
    EXPECT_EQ(saver.context()->parameter<SimpleObjectType>(L"TYPE")->value, row.type);
  }
}

// TYPE 2 in the context gives a PARTITION pin at construction. Unlike the loader, the saver does
// not throw for unknown numbers such as 23 or -1: it falls back to UNKNOWN and "Type undefined".
TEST(StructureSaver, TypeFromTheContext) {
  RecordingManager plan;
  auto context = std::make_unique<HandlerContext>();
  context->setParameter(L"TYPE", std::make_unique<SimpleObjectType>(2));
  ZarnStructureSaver saver(&plan, std::move(context), 0, 0);
  EXPECT_EQ(saver.inputs[0].type, ObjectType::PARTITION);
  EXPECT_EQ(toNarrow(saver.inputs[0].name), "Partition file");
  for (int undefined : {23, -1}) {
    SCOPED_TRACE(undefined);
    auto context = std::make_unique<HandlerContext>();
    context->setParameter(L"TYPE", std::make_unique<SimpleObjectType>(undefined));
    ZarnStructureSaver untyped(&plan, std::move(context), 0, 0);
    EXPECT_EQ(untyped.inputs[0].type, ObjectType::UNKNOWN);
    EXPECT_EQ(toNarrow(untyped.inputs[0].name), "Type undefined");
  }
}

// The first run loads and saves. The second reuses the loaded object and only saves. Editing the
// loader's path through its field updates PATH and forces a reload. Disconnecting the stream
// returns the saver's pin to UNKNOWN.
TEST(StructureHandlers, LoadAndSaveRoundTrip) {
  TempDir dir;
  const std::string in = dir.write("in.net", kNetwork), out = dir.path("out.net");
  LoadSave p(1, in, out);
  EXPECT_FALSE(p.loader->isDefinitionEditable());
  EXPECT_EQ(toNarrow(p.saver->inputs[0].name), "Network file");
  EXPECT_EQ(p.run(), runLines("Loading structure: \"" + in + "\"\nSaving structure: " + out +
                              "\nAnalysis completed in 0.000 seconds!\n"));
  // The saver writes every vertex with "0 0 0 s_size 1", gives the unweighted edge weight 1 and
  // adds an empty *Arcs section.
  EXPECT_EQ(readWholeFile(out),
            "*Vertices 3\n1 \"a\" 0 0 0 s_size 1\n2 \"b\" 0 0 0 s_size 1\n3 \"c\" 0 0 0 s_size 1\n"
            "*Edges\n1 2 1\n2 3 0.5\n*Arcs\n");

  // Nothing changed since the last run, so the loaded structure is reused, but the saver still
  // writes again.
  EXPECT_EQ(p.run(), runLines("Using preloaded structure.\nSaving structure: " + out +
                              "\nAnalysis completed in 0.000 seconds!\n"));

  dir.write("other.net", "*Vertices 1\n");
  // edit() stores the new path in the loader's PATH parameter (checked next), and the following
  // run logs a fresh load from that file.
  headless(p.loader->pathField()).edit(toWide(dir.path("other.net")));
  EXPECT_EQ(p.loader->context()->parameter<SimpleString>(L"PATH")->value, toWide(dir.path("other.net")));
  EXPECT_NE(p.run().find("Loading structure: \"" + dir.path("other.net")), std::string::npos);
  // A vertex declared only by the "*Vertices 1" count is saved with the empty label "".
  EXPECT_EQ(readWholeFile(out), "*Vertices 1\n1 \"\" 0 0 0 s_size 1\n*Edges\n*Arcs\n");

  headless(p.saver->pathField()).edit(toWide(dir.path("renamed.net")));
  EXPECT_EQ(p.saver->context()->parameter<SimpleString>(L"PATH")->value, toWide(dir.path("renamed.net")));
  // The plan has a single stream, so the first entry of streams() is the loader-to-saver
  // connection.
  p.plan.disconnect(p.plan.streams().begin()->second);
  EXPECT_EQ(p.saver->inputs[0].type, ObjectType::UNKNOWN);
  EXPECT_TRUE(p.loader->isDefinitionEditable());
}

TEST(StructureHandlers, PathsUnderTheProgramRoot) {
  TempDir dir;
  dir.write("in.clu", "*Elements 2\n1\n2\n");
  // ProgramRoot is process-wide. Paths starting with "#/" resolve against it, and it is reset to
  // empty right after the run so it does not carry into later tests.
  ProgramRoot::set(toWide(dir.root()));
  LoadSave p(2, "#/in.clu", "#/out.clu");
  std::string lines = p.run();
  ProgramRoot::set(L"");
  // The log keeps the "#/" form of both paths; only the file on disk shows where they resolved.
  EXPECT_EQ(lines, runLines("Loading structure: \"#/in.clu\"\nSaving structure: #/out.clu\n"
                            "Analysis completed in 0.000 seconds!\n"));
  // The saved partition header carries a trailing space after the count.
  EXPECT_EQ(readWholeFile(dir.path("out.clu")), "*Elements 2 \n1\n2\n");
}

// TYPE 3 names a double vector, but integer values such as 4 and 7 are published as VECTORINT and
// saved with an "int" header. The published object therefore follows what the file holds, not the
// requested type.
TEST(StructureHandlers, PublishedObjectIsWhatTheFileHolds) {
  TempDir dir;
  LoadSave p(3, dir.write("ints.vec", "*Elements 2\n4\n7\n"), dir.path("copy.vec"));
  p.run();
  ASSERT_NE(p.loader->outputs[0].data, nullptr);
  EXPECT_EQ(p.loader->outputs[0].data->getType(), ObjectType::VECTORINT);
  EXPECT_EQ(readWholeFile(dir.path("copy.vec")), "*Elements 2 int\n4\n7\n");
}

// Each row builds a fresh plan. A missing input file or an empty output path fails the static
// check, before any execution lines are logged. Reader and writer errors fail during execution and
// are logged with the id of the failing handler and the underlying message.
TEST(StructureHandlers, FailuresEndTheRun) {
  TempDir dir;
  // A directory named like a network file exists but cannot be opened as a file, which drives the
  // "Unable to open file" row.
  std::filesystem::create_directory(dir.path("folder.net"));
  struct Row {
    const char* name;
    int type;
    std::string in, out, lines;
  } rows[] = {
      {"missing file", 1, dir.path("none.net"), dir.path("o.net"),
       "Performing Analysis:\nStatic check...\nFile not found: \"" + dir.path("none.net") +
           "\"\nStatic check failed!\n"},
      {"saver without a file name", 1, dir.write("in.net", kNetwork), "",
       "Performing Analysis:\nStatic check...\nNo file name to save to\nStatic check failed!\n"},
      {"reader error", 1, dir.write("bad.net", "*Vertices 2\nx\n"), dir.path("o.net"),
       runLines("Loading structure: \"" + dir.path("bad.net") +
                "\"\nExecution error (handler 17): Error loading structure: \"Wrong vertex format.\n"
                "Parsing error in line No. 2'Line no:'.!!\nAnalysis terminated by error (0.000 seconds)!\n")},
      {"no elements header", 2, dir.write("plain.clu", "1\n2\n"), dir.path("o.clu"),
       runLines("Loading structure: \"" + dir.path("plain.clu") +
                "\"\nExecution error (handler 17): Error loading structure: \"No *Elements header in " +
                dir.path("plain.clu") + "!!\nAnalysis terminated by error (0.000 seconds)!\n")},
      {"empty network file", 1, dir.write("empty.net", ""), dir.path("o.net"),
       runLines("Loading structure: \"" + dir.path("empty.net") +
                "\"\nExecution error (handler 17): Error loading structure: \"No *Vertices header in " +
                dir.path("empty.net") + "!!\nAnalysis terminated by error (0.000 seconds)!\n")},
      {"plain text network file", 1, dir.write("text.net", "hello\nworld\n\x01\xff\n"), dir.path("o.net"),
       runLines("Loading structure: \"" + dir.path("text.net") +
                "\"\nExecution error (handler 17): Error loading structure: \"No *Vertices header in " +
                dir.path("text.net") + "!!\nAnalysis terminated by error (0.000 seconds)!\n")},
      {"hierarchy tree", 12, dir.write("t.htr", "1\n"), dir.path("o.htr"),
       runLines("Loading structure: \"" + dir.path("t.htr") +
                "\"\nExecution error (handler 17): Error loading structure: \"No *Elements header in " +
                dir.path("t.htr") + "!!\nAnalysis terminated by error (0.000 seconds)!\n")},
      {"edge list error", 1, dir.write("bad.csv", "source,target\na,b\nc\n"), dir.path("o.net"),
       runLines("Loading structure: \"" + dir.path("bad.csv") +
                "\"\nExecution error (handler 17): Error loading structure: \"" + dir.path("bad.csv") +
                ":3: Missing target field.!!\nAnalysis terminated by error (0.000 seconds)!\n")},
      {"GraphML error", 1, dir.write("bad.graphml", "<graphml>"), dir.path("o.net"),
       runLines(
           "Loading structure: \"" + dir.path("bad.graphml") +
           "\"\nExecution error (handler 17): Error loading structure: \"" + dir.path("bad.graphml") +
           ": Line 1: Extra content at the end of the document!!\nAnalysis terminated by error (0.000 "
           "seconds)!\n")},
      {"unopenable file", 1, dir.path("folder.net"), dir.path("o.net"),
       runLines("Loading structure: \"" + dir.path("folder.net") +
                "\"\nExecution error (handler 17): Error loading structure: \"Unable to open file " +
                dir.path("folder.net") + "!!\nAnalysis terminated by error (0.000 seconds)!\n")},
      {"unwritable file", 1, dir.write("in.net", kNetwork), dir.path("none/o.net"),
       runLines(
           "Loading structure: \"" + dir.path("in.net") + "\"\nSaving structure: " + dir.path("none/o.net") +
           "\nExecution error (handler 18): Error saving structure: \"NETWriter::write::cannot create \"" +
           dir.path("none/o.net") +
           "\": No such file or directory.!!\n"
           "Analysis terminated by error (0.000 seconds)!\n")},
  };
  // Whichever stage fails, the plan must end up idle.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LoadSave p(row.type, row.in, row.out);
    EXPECT_EQ(p.run(), row.lines);
    EXPECT_TRUE(p.plan.isIdle());
  }
}

// An upper-case .CSV file is read as an edge list, and its unused colour column is reported as
// ignored. The loader context for type 1 carries DIRECTED, and that value chooses the edgedefault
// written to the GraphML output.
TEST(StructureHandlers, EdgeListInGraphmlOut) {
  TempDir dir;
  const std::string in = dir.write("in.CSV", "source,target,colour\na,b,red\nb,c,blue\n");
  const std::string out = dir.path("out.graphml");
  for (bool directed : {false, true}) {
    SCOPED_TRACE(directed);
    // A fresh plan for each value, so the second pass loads the file again instead of reusing the
    // first structure.
    LoadSave p(1, in, out);
    ASSERT_TRUE(p.loader->context()->contains(L"DIRECTED"));
    p.loader->context()->setParameter(L"DIRECTED", std::make_unique<SimpleBool>(directed));
    EXPECT_EQ(p.run(), runLines("Loading structure: \"" + in +
                                "\"\nIgnored columns: colour\nSaving structure: " + out +
                                "\nAnalysis completed in 0.000 seconds!\n"));
    const std::string written = readWholeFile(out);
    EXPECT_NE(written.find(directed ? "edgedefault=\"directed\"" : "edgedefault=\"undirected\""),
              std::string::npos);
    // Vertex names from the edge list, such as c, reach the GraphML output as data values.
    EXPECT_NE(written.find(">c</data>"), std::string::npos);
  }
}

// The static check tells which handler failed it and why.
TEST(StructureHandlers, StaticCheckFailuresNameTheirReason) {
  // Collects "id reason" strings for each static-check failure instead of only logging them.
  struct FailureRecordingManager : RecordingManager {
    void staticCheckFailed(ZarnHandler& handler, const std::wstring& reason) override {
      failures.push_back(std::to_string(handlerId(&handler)) + " " + toNarrow(reason));
    }
    std::vector<std::string> failures;
  };
  TempDir dir;
  const std::string in = dir.write("in.net", kNetwork);
  FailureRecordingManager plan;
  // The four handlers are registered in this order, and the expected ids 1 to 4 follow it. The
  // valid loader, id 2, does not appear among the failures.
  auto* missing = new ZarnStructureLoader(&plan, loaderContext(1, dir.path("none.net")), 0, 0);
  auto* loader = new ZarnStructureLoader(&plan, loaderContext(1, in), 0, 0);
  auto* nameless = new ZarnStructureSaver(&plan, nullptr, 0, 0);
  auto* unconnected = new ZarnStructureSaver(&plan, nullptr, 0, 0);
  for (ZarnHandler* h : std::initializer_list<ZarnHandler*>{missing, loader, nameless, unconnected})
    plan.registerHandler(h);
  // Only the nameless saver is connected. It fails because its null context gives no file name,
  // while the unconnected saver fails on its open input.
  plan.connect(std::make_unique<Stream>(&plan), loader, nameless, 0, 0);
  setPinType(ObjectType::NETWORK, nameless->inputs[0]);
  plan.run();
  // Every handler is checked even after the first failure, and the failures arrive in registration
  // order.
  EXPECT_EQ(plan.failures, (std::vector<std::string>{"1 File not found: \"" + dir.path("none.net") + "\"",
                                                     "3 No file name to save to",
                                                     "4 Input \"" + toNarrow(unconnected->inputs[0].name) +
                                                         "\" is not connected"}));
  // A failed static check stops the run before any loader executes.
  EXPECT_EQ(plan.logged.find("Loading structure"), std::string::npos) << "no work before the check";
}

TEST(StructureHandlers, ASaveThatFailsLeavesThePreviousFile) {
  TempDir inputs;
  // The 5000-vertex input gives the writer thousands of vertex lines to write.
  const std::string in = inputs.write("in.net", "*Vertices 5000\n*Edges\n1 2\n");
  const std::pair<WriteTrouble, std::string> rows[] = {
      {WriteTrouble::FILE_SIZE_LIMIT, "File too large"},
      {WriteTrouble::FULL_DEVICE, "No space left on device"},
  };
  for (const auto& [trouble, reason] : rows) {
    SCOPED_TRACE(reason);
    TempDir dir;
    const std::string out = dir.path("o.net");
    // The run's lines come back as the exception's text.
    const std::string report = attemptWrite(dir, "o.net", trouble, [&](const std::string& path) {
      LoadSave p(1, in, path);
      // The lambda passes the run's log out as the exception text, since attemptWrite reports
      // through that text.
      throw std::runtime_error(p.run());
    });
    // attemptWrite's report starts with "skipped: " when it cannot set up the trouble; such a row
    // is passed over.
    if (report.rfind("skipped: ", 0) == 0) continue;  // no private mounts here
    // Here the writer fails with "cannot write", not with the "cannot create" of an unreachable
    // directory. The OS reason is followed by a period, and the report ends with attemptWrite's
    // note that the earlier o.net is still in place.
    EXPECT_EQ(report, runLines("Loading structure: \"" + in + "\"\nSaving structure: " + out +
                               "\nExecution error (handler 18): Error saving structure: \"NETWriter::write::"
                               "cannot write \"" + out + "\": " + reason +
                               ".!!\nAnalysis terminated by error (0.000 seconds)!\n") +
                          "\nold file kept\nfiles: o.net");
  }
}

// A double slider parameter handler feeds a saver. Its object has no file form, so the saver logs
// its line and the run completes, but no file is created.
TEST(StructureHandlers, SavingAnObjectWithoutFileFormWritesNothing) {
  TempDir dir;
  RecordingManager plan;
  auto slider = handlerRegistry().createHandler(&plan, definedContext(HT_DOUBLE_SLIDER_PARAMETER),
                                                HT_DOUBLE_SLIDER_PARAMETER, 0, 0);
  auto context = std::make_unique<HandlerContext>();
  context->setParameter(L"PATH", std::make_unique<SimpleString>(toWide(dir.path("value.txt"))));
  auto saver = std::make_unique<ZarnStructureSaver>(&plan, std::move(context), 0, 0);
  // The raw pointers are taken before release(), because the unique_ptrs are empty afterwards and
  // connect still needs both handlers.
  ZarnHandler* source = slider.get();
  ZarnHandler* sink = saver.get();
  plan.registerHandler(slider.release());
  plan.registerHandler(saver.release());
  plan.connect(std::make_unique<Stream>(&plan), source, sink, 0, 0);
  // Drives the plan with an event and ticks instead of run().
  plan.postEvent(EVENT_RUN);
  plan.runTicks();
  EXPECT_EQ(plan.logged, runLines("Saving structure: " + dir.path("value.txt") +
                                  "\nAnalysis completed in 0.000 seconds!\n"));
  EXPECT_FALSE(fs::exists(dir.path("value.txt")));
}
