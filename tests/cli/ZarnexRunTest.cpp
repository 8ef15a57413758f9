/*
 * Runs the built zarnex-run program as a separate process on plans written into temporary folders.
 * It checks the program's exit status, standard output, standard error and the files it leaves.
 * Small helpers build plan XML as strings. `run` starts the program through the shell and captures
 * both streams in files, and `checkRuns` compares rows of expected results against that capture.
 * The tables show status 0 for a completed run, help or version, 1 for a plan that fails or is
 * stopped, and 2 for a usage error or a file that is no runnable plan. The signal tests fork and
 * exec the program themselves, so they can hold, signal and reap its process while it runs.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/LfrLikeNetwork.h"
#include "handlers/hierarchy/engine/PartitionDensity.h"
#include "io/StructureReader.h"
#include "model/Hierarchy.h"
#include "model/TextConversion.h"
#include "tests/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The status is the program's exit code, or -1 when the shell did not exit normally, for example
// when killed by a signal.
struct Result {
  int status;
  std::string out;
  std::string err;
};

// Runs the built zarnex-run with the arguments (shell words) in the folder,
// after the shell commands of prefix (such as a ulimit).
Result run(const std::string& folder, const std::string& arguments, const std::string& prefix = "") {
  // The capture folder is removed when `run` returns, so both files are read into the Result
  // first.
  TempDir capture;
  // The folder is quoted, but the arguments are pasted in as raw shell words. A row can thus pass
  // several options or its own quoting, as PlansRunFromAnyFolder does with an absolute path.
  const std::string command = "cd '" + folder + "' && " + prefix + "'" ZARNEX_RUN "' " + arguments + " > '" +
                              capture.path("out") + "' 2> '" + capture.path("err") + "'";
  // std::system returns a wait status, which the WIFEXITED and WEXITSTATUS macros decode.
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readWholeFile(capture.path("out")),
          readWholeFile(capture.path("err"))};
}

// A copy of the shipped examples, without earlier outputs.
void copyExamples(const TempDir& dir) {
  // `rfind(prefix, 0) == 0` is a prefix test. Files starting with "out-" are left behind, so
  // outputs of an earlier run in the source folder never count as this run's.
  for (const auto& entry : fs::directory_iterator(ZARNEX_SOURCE_DIR "/examples"))
    if (entry.path().filename().string().rfind("out-", 0) != 0) fs::copy(entry.path(), dir.root());
}

// A HANDLER element of a structure loader of the file at path, of object type number type.
std::string loaderHandler(int index, const std::string& path, int type = 1) {
  // The path is pasted into an XML attribute without escaping, so callers pass paths with no
  // characters XML would need escaped. Callers in this file pass 3 for a .vec file, 2 for a .clu
  // file and 14 for a .hie file, and keep the default 1 for networks.
  return "<HANDLER INDEX=\"" + std::to_string(index) +
         "\" TYPE=\"17\" DESCRIPTION=\"in\"><CONTEXT><PATH><OBJECT TYPE=\"18\" VALUE=\"" + path +
         "\"/></PATH><TYPE><OBJECT TYPE=\"21\" VALUE=\"" + std::to_string(type) +
         "\"/></TYPE></CONTEXT></HANDLER>";
}

// A HANDLER element without context.
std::string handler(int index, int type) {
  // Each handler gets the description "h" plus its index, for example "h3" for index 3.
  return "<HANDLER INDEX=\"" + std::to_string(index) + "\" TYPE=\"" + std::to_string(type) +
         "\" DESCRIPTION=\"h" + std::to_string(index) + "\"/>";
}

// A stream runs from output pin `sourcePin` of handler `source` to input pin `sinkPin` of handler
// `sink`, all given by plan index.
struct StreamEnds {
  int source, sourcePin, sink, sinkPin;
};

// Handlers are written in the given order, then one STREAM element per entry. With no streams the
// STREAMS element stays empty.
std::string planOf(const std::vector<std::string>& handlers, const std::vector<StreamEnds>& streams = {}) {
  std::string plan = "<XAP><HANDLERS>";
  for (const std::string& h : handlers) plan += h;
  plan += "</HANDLERS><STREAMS>";
  for (const StreamEnds& s : streams)
    plan += "<STREAM SOURCE_INDEX=\"" + std::to_string(s.source) + "\" SOURCE_PIN=\"" +
            std::to_string(s.sourcePin) + "\" SINK_INDEX=\"" + std::to_string(s.sink) + "\" SINK_PIN=\"" +
            std::to_string(s.sinkPin) + "\"/>";
  return plan + "</STREAMS></XAP>";
}

// A plan with a single loader at index 1 and no streams.
std::string loaderPlan(const std::string& path, int type = 1) {
  return planOf({loaderHandler(1, path, type)});
}

// A plan of one double slider parameter with the context values given as XML.
std::string sliderPlan(const std::string& context) {
  // The context XML is pasted in unchanged, so callers supply the whole MIN, MAX and VALUE
  // elements.
  return "<XAP><HANDLERS><HANDLER INDEX=\"1\" TYPE=\"16\" DESCRIPTION=\"t\"><CONTEXT>" + context +
         "</CONTEXT></HANDLER></HANDLERS></XAP>";
}

// Checks each row: the exit status, standard output (whole, or a part when it
// starts with "...") and a part of standard error.
struct RunRow {
  // Shell words passed to zarnex-run after the folder change.
  std::string arguments;
  int status;
  // Expected standard output. A leading "..." means a part to find anywhere; otherwise the whole
  // output for a failing status, or its start for status 0.
  std::string out;
  // A part of standard error to find. An empty string always matches, since find("") returns 0.
  std::string err;
};

void checkRuns(const std::string& folder, const std::vector<RunRow>& rows, const std::string& prefix = "") {
  for (const RunRow& row : rows) {
    SCOPED_TRACE(row.arguments);
    Result r = run(folder, row.arguments, prefix);
    EXPECT_EQ(r.status, row.status) << r.out << r.err;
    // Three cases. A "..." row searches the rest anywhere. A status-0 row needs only a prefix,
    // because the run time printed after it varies. Any other row must match exactly, so
    // {"unknown.xap", 2, "", ...} requires empty standard output.
    if (row.out.rfind("...", 0) == 0)
      EXPECT_NE(r.out.find(row.out.substr(3)), std::string::npos) << r.out;
    else if (row.status == 0)
      EXPECT_EQ(r.out.rfind(row.out, 0), 0u) << r.out;
    else
      EXPECT_EQ(r.out, row.out);
    EXPECT_NE(r.err.find(row.err), std::string::npos) << r.err;
  }
}

// The four lines every run prints first, before any handler's messages.
const char* kStart = "Performing Analysis:\nStatic check...\nInitializing handlers...\nExecuting...\n";

}  // namespace

// Every shipped plan is run in a copy of the examples folder. Each must exit 0, start with kStart,
// end with the completion line and write nothing to standard error. The outputs are then checked
// against known results.
TEST(ZarnexRun, ShippedExamplePlansRun) {
  TempDir dir;
  copyExamples(dir);
  int plans = 0;
  for (const auto& entry : fs::directory_iterator(dir.root())) {
    if (entry.path().extension() != ".xap") continue;
    ++plans;
    SCOPED_TRACE(entry.path().filename().string());
    Result r = run(dir.root(), entry.path().filename().string());
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out.rfind(kStart, 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nAnalysis completed in "), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
  }
  EXPECT_GE(plans, 1);
  // The karate plan's cluster output must equal the karate.clu shipped beside it.
  EXPECT_EQ(readWholeFile(dir.path("out-karate.clu")), readWholeFile(dir.path("karate.clu")));
  // Only the header and the first vertex line of the saved network are checked.
  EXPECT_EQ(
      readWholeFile(dir.path("out-karate.net")).rfind("*Vertices 34\n1 \"1\" 0.95 0.5 0.5 s_size 1\n", 0),
      0u);

  // Co-attendance: 322 lines (one per event two women shared) merge into the 139 pairs of the women's
  // weighted projection (networkx); Evelyn Jefferson and Theresa Anderson shared 7 events.
  auto pairs = readNetwork(toWide(dir.path("out-davis-coattendance.net")));
  EXPECT_EQ(pairs->lineCount, 139);
  double events = 0.0;
  for (int line : pairs->allLines()) events += pairs->line(line).weight;
  // EXPECT_EQ on doubles works here because every weight is a whole count of events, which sums
  // exactly.
  EXPECT_EQ(events, 322.0);
  EXPECT_EQ(pairs->line(2).from, 1);
  EXPECT_EQ(pairs->line(2).to, 3);
  EXPECT_EQ(pairs->line(2).weight, 7.0);
  EXPECT_STREQ(pairs->vertexLabel(3), "Theresa Anderson");

  // Link communities of the karate club: 78 friendships in a hierarchy of 155 nodes, cut at 0.53 into the
  // 15 communities of the best partition density, 53/260, which the density of the saved partition confirms.
  auto karate = readNetwork(toWide(dir.path("karate.net")));
  auto hierarchy = readElements(toWide(dir.path("out-karate-links.hie")));
  ASSERT_NE(hierarchy, nullptr);
  EXPECT_EQ(hierarchy->size(), 155);
  // 155 nodes are 78 link leaves plus 77 merges. The last node holds 0, like a root in this parent
  // array; HostileFiles shows a node that reaches no root being refused.
  EXPECT_EQ(dynamic_cast<const LinkHierarchy&>(*hierarchy)[155], 0);
  auto communities = readElements(toWide(dir.path("out-karate-links.clu")));
  auto densities = readElements(toWide(dir.path("out-karate-density.vec")));
  ASSERT_NE(communities, nullptr);
  ASSERT_NE(densities, nullptr);
  const auto& partition = dynamic_cast<const Partition&>(*communities);
  ASSERT_EQ(partition.size(), 78);
  // Elements are numbered from 1, so the maximum runs over raw()+1 to raw()+79, which are elements
  // 1 to 78.
  EXPECT_EQ(*std::max_element(partition.raw() + 1, partition.raw() + 79), 15);
  const auto& density = dynamic_cast<const VectorDouble&>(*densities);
  // One density per merge, 77 for 78 links, again numbered from 1.
  ASSERT_EQ(density.size(), 77);
  const double best = *std::max_element(density.raw() + 1, density.raw() + 78);
  EXPECT_DOUBLE_EQ(best, 53.0 / 260.0);
  // The density is recomputed from the saved partition and the original network, and it must equal
  // the best value the plan recorded.
  EXPECT_DOUBLE_EQ(partitionDensity(partition, *karate), best);
  // The layout plan saves the network with the coordinates the embedder gave it.
  auto original = readNetwork(toWide(dir.path("lesmis.net")));
  auto laidOut = readNetwork(toWide(dir.path("out-lesmis-layout.net")));
  ASSERT_EQ(laidOut->vertexCount, original->vertexCount);
  EXPECT_STREQ(laidOut->vertexLabel(11), "Valjean");
  int moved = 0;
  // The bool is added as 0 or 1, so `moved` counts vertices whose x changed. All of them must have
  // moved.
  for (int v = 1; v <= laidOut->vertexCount; ++v) moved += laidOut->x->element(v) != original->x->element(v);
  EXPECT_EQ(moved, original->vertexCount);
  // The same for the karate club read from GraphML and saved as GraphML.
  auto circle = readStructure(toWide(dir.path("karate.graphml")));
  auto laidOutGraphml = readStructure(toWide(dir.path("out-karate-layout.graphml")));
  // readStructure returns a generic structure. The dynamic_cast confirms a Network before the
  // static_casts below rely on it.
  ASSERT_NE(dynamic_cast<Network*>(laidOutGraphml.get()), nullptr);
  const auto& before = static_cast<const Network&>(*circle);
  const auto& after = static_cast<const Network&>(*laidOutGraphml);
  ASSERT_EQ(after.vertexCount, 34);
  EXPECT_EQ(after.lineCount, 78);
  EXPECT_STREQ(after.vertexLabel(34), "34");
  moved = 0;
  for (int v = 1; v <= 34; ++v) moved += after.x->element(v) != before.x->element(v);
  EXPECT_EQ(moved, 34);
  // The link communities of the Les Miserables edge list: one cluster number per co-appearance.
  auto lesmisLinks = readElements(toWide(dir.path("out-lesmis-links.clu")));
  ASSERT_NE(lesmisLinks, nullptr);
  // 254 elements, one per line of the edge list.
  EXPECT_EQ(lesmisLinks->size(), 254);
  // The line-label vector names each line by its two vertex labels joined by "-".
  EXPECT_EQ(
      readWholeFile(dir.path("out-davis-coattendance-lines.vec"))
          .rfind(
              "*Elements 139 string\nEvelyn Jefferson-Laura Mandeville\nEvelyn Jefferson-Theresa Anderson\n",
              0),
      0u);
}

// Relative paths in a plan are read from the plan file's folder, whatever the current folder is.
TEST(ZarnexRun, PlansRunFromAnyFolder) {
  // The same plan is named three ways: relative to the current folder, by absolute path from
  // another folder, and with "..". The output must always land beside the plan and never in the
  // current folder.
  TempDir dir;
  fs::create_directories(dir.path("examples"));
  fs::create_directories(dir.path("elsewhere"));
  for (const auto& entry : fs::directory_iterator(ZARNEX_SOURCE_DIR "/examples"))
    if (entry.path().filename().string().rfind("out-", 0) != 0) fs::copy(entry.path(), dir.path("examples"));
  const struct {
    std::string folder;
    std::string plan;
  } rows[] = {{dir.root(), "examples/karate.xap"}, {dir.path("elsewhere"), "'" + dir.path("examples/karate.xap") + "'"},
              {dir.path("elsewhere"), "../examples/karate.xap"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.folder + " " + row.plan);
    // The output is removed before each row, so every row must write it anew rather than pass on
    // the previous row's file.
    fs::remove(dir.path("examples/out-karate.clu"));
    Result r = run(row.folder, row.plan);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(readWholeFile(dir.path("examples/out-karate.clu")), readWholeFile(dir.path("examples/karate.clu")));
    // For the first row the current folder is the temporary root, which must get no copy of the
    // output.
    EXPECT_FALSE(fs::exists(row.folder + "/out-karate.clu"));
  }
}

TEST(ZarnexRun, ExitStatusAndMessages) {
  TempDir dir;
  dir.write("a.net", "*Vertices 2\n*Edges\n1 2\n");
  dir.write("bad.net", "*Vertices 2\n*Edges\n1\n");
  dir.write("ok.xap", loaderPlan("a.net"));
  // A "#/" path needs --root. With "--root ." the plan completes; without it the row expects "File
  // not found" for the literal path.
  dir.write("root.xap", loaderPlan("#/a.net"));
  dir.write("missing.xap", loaderPlan("gone.net"));
  dir.write("failing.xap", loaderPlan("bad.net"));
  dir.write("empty.xap", "<XAP/>");
  // A loader streaming into a handler of type 12. Its row, run with "--root .", expects the
  // fallback message to the CPU.
  dir.write("layout.xap",
            "<XAP><HANDLERS><HANDLER INDEX=\"1\" TYPE=\"17\" DESCRIPTION=\"in\"><CONTEXT>"
            "<PATH><OBJECT TYPE=\"18\" VALUE=\"a.net\"/></PATH><TYPE><OBJECT TYPE=\"21\" VALUE=\"1\"/></TYPE>"
            "</CONTEXT></HANDLER><HANDLER INDEX=\"2\" TYPE=\"12\" DESCRIPTION=\"layout\"/></HANDLERS>"
            "<STREAMS><STREAM SOURCE_INDEX=\"1\" SOURCE_PIN=\"0\" SINK_INDEX=\"2\" "
            "SINK_PIN=\"0\"/></STREAMS></XAP>");
  dir.write("viewer.xap",
            "<XAP><HANDLERS><HANDLER INDEX=\"1\" TYPE=\"17\" DESCRIPTION=\"in\"><CONTEXT>"
            "<PATH><OBJECT TYPE=\"18\" VALUE=\"a.net\"/></PATH><TYPE><OBJECT TYPE=\"21\" VALUE=\"1\"/></TYPE>"
            "</CONTEXT></HANDLER><HANDLER INDEX=\"2\" TYPE=\"15\" DESCRIPTION=\"view\"/></HANDLERS>"
            "<STREAMS><STREAM SOURCE_INDEX=\"1\" SOURCE_PIN=\"0\" SINK_INDEX=\"2\" "
            "SINK_PIN=\"0\"/></STREAMS></XAP>");
  // The row expects a handler of type 38 to be rejected as unknown, with status 2 and nothing on
  // standard output.
  dir.write("unknown.xap",
            "<XAP><HANDLERS><HANDLER INDEX=\"1\" TYPE=\"38\" DESCRIPTION=\"d\"/></HANDLERS></XAP>");
  // Unterminated XML, which the row expects to fail to parse, with status 2.
  dir.write("broken.xap", "<XAP><HANDLERS>");
  // The same one-handler plan that keeps running, so only --max-steps ends it; the row sees it
  // still going after 10 steps.
  dir.write("forever.xap",
            "<XAP><HANDLERS><HANDLER INDEX=\"1\" TYPE=\"3\" DESCRIPTION=\"DFS\"/></HANDLERS></XAP>");
  // A missing file is caught by the static check, so "Executing..." never appears. "--max-steps 0"
  // stops before any step with status 1. Help wins anywhere, even after an unknown option, and
  // exits 0. "--" ends the options, so "-- --help" names a plan file. A step count too large to
  // hold, a negative count and "--list" given with a plan are each usage errors with status 2.
  checkRuns(
      dir.root(),
      {
          {"ok.xap", 0, "...Loading structure: \"a.net\"\nAnalysis completed in ", ""},
          {"empty.xap", 0, "...Analysis completed in ", ""},
          {"--root . root.xap", 0, "...Analysis completed in ", ""},
          // No kernel under the root: the layout falls back to the CPU and says so.
          {"--root . layout.xap", 0,
           "...No OpenCL device or kernel: the layout computes repulsion on the CPU.\nAnalysis completed in ",
           ""},
          {"viewer.xap", 0, "...Loading structure: \"a.net\"\nAnalysis completed in ", ""},
          {"--max-steps 5 ok.xap", 0, "...Analysis completed in ", ""},
          {"missing.xap", 1,
           "Performing Analysis:\nStatic check...\nFile not found: \"gone.net\"\nStatic check failed!\n", ""},
          {"root.xap", 1, "...File not found: \"#/a.net\"\n", ""},
          {"failing.xap", 1,
           "...Execution error (handler 17): Error loading structure: \"Wrong edge format.\n"
           "Parsing error in line No. 3'Line no:'.!!\nAnalysis terminated by error (",
           ""},
          {"--max-steps 10 forever.xap", 1, "...Executing...\nAnalysis terminated by user (",
           "still going after 10 steps"},
          {"--max-steps 0 ok.xap", 1, "...Analysis terminated by user (", "after 0 steps"},
          {"unknown.xap", 2, "", "Unknown ID!"},
          {"broken.xap", 2, "", "Error: unable to parse file..."},
          {"nothing.xap", 2, "", "zarnex-run: the plan file nothing.xap does not exist"},
          {"", 2, "", "no plan file given"},
          {"ok.xap empty.xap", 2, "", "one plan file at a time"},
          {"--frobnicate ok.xap", 2, "", "unknown option --frobnicate"},
          {"--max-steps ten ok.xap", 2, "", "--max-steps needs a number"},
          {"--progress --quiet ok.xap", 2, "", "--progress and --quiet exclude each other"},
          {"ok.xap --root", 2, "", "--root needs a value"},
          {"--help", 0, "usage: zarnex-run", ""},
          {"ok.xap --help", 0, "usage: zarnex-run", ""},
          {"--frobnicate ok.xap -h", 0, "usage: zarnex-run", ""},
          {"--max-steps=5 ok.xap", 0, "...Analysis completed in ", ""},
          {"-- ok.xap", 0, "...Analysis completed in ", ""},
          {"--max-steps 99999999999999999999 ok.xap", 2, "", "--max-steps needs a number of steps from 0 to"},
          {"--max-steps=-1 ok.xap", 2, "", "--max-steps needs a number"},
          {"-- --help", 2, "", "the plan file --help does not exist"},
          {"--version", 0, "zarnex-run 0.1.0\n", ""},
          {"--list ok.xap", 2, "", "--version, --list and --describe run no plan"},
          {"--describe 999", 2, "", "no handler type 999 (see --list)"},
          {"--describe x", 2, "", "no handler type x (see --list)"},
          {"--set", 2, "", "--set needs a value"},
      });
}

// Files a new user or a hostile one may hand over: every one ends with a
// clean message and the right exit status, within a 2 GB address space and
// a minute.
TEST(ZarnexRun, HostileFiles) {
  // Each row has one loader plan or special file. The row must end with the expected message and
  // status inside the limits set by the prefix of the `checkRuns` call below.
  TempDir dir;
  // The count is refused from the header alone, before any allocation. For huge.vec, 2,000,000,000
  // doubles of 8 bytes are the 16.0 GB its row expects.
  dir.write("huge.net", "*Vertices 2000000000\n*Edges\n1 2\n");
  dir.write("huge.vec", "*Elements 2000000000 double\n");
  // Four million vertices fit the limits and load, so the refusal above is not a flat cap at this
  // size.
  dir.write("large.net", "*Vertices 4000000\n*Edges\n1 4000000\n");
  dir.write("empty.net", "");
  // The explicit length of 16 keeps the embedded zero bytes that a C string would end at. The row
  // expects only a missing *Vertices header.
  dir.write("garbage.net", std::string("\x7f"
                                       "ELF\x02\x01\x01\0\0\0\xff\xfe*\n\x01",
                                       16));
  dir.write("text.net", "Zachary's karate club\n1 2\n");
  // Parents 3, 3 and 2 make nodes 2 and 3 each other's parent. In cycle.xap the hierarchy and the
  // vector feed pins 0 and 1 of handler 40, which must report node 3.
  dir.write("min_cycle.hie", "*Elements 3 links\n3\n3\n2\n");
  dir.write("one.vec", "*Elements 1 double\n0.5\n");
  dir.write("cycle.xap",
            planOf({loaderHandler(1, "min_cycle.hie", 14), loaderHandler(2, "one.vec", 3), handler(3, 40)},
                   {{1, 0, 3, 0}, {2, 0, 3, 1}}));
  dir.write("no-feed.net", "*Vertices 2\n1 \"" + std::string(3 << 20, 'x'));
  // /dev/zero never ends, and opening a FIFO for reading blocks until a writer appears. The rows
  // expect both refused as not regular files, before any read.
  fs::create_symlink("/dev/zero", dir.path("zero.net"));
  ASSERT_EQ(mkfifo(dir.path("fifo.net").c_str(), 0600), 0);
  dir.write("inf.net", "*Vertices 2\n*Edges\n1 2 1e400\n");
  dir.write("far.net", "*Vertices 2\n1 0 1e39 0\n");
  // The UTF-8 byte order mark before the header is accepted, and the file loads.
  dir.write("bom.net", "\xEF\xBB\xBF*Vertices 2\n*Edges\n1 2\n");
  dir.write("wrap.clu", "*Elements 2\n1\n99999999999999\n");
  for (const char* name : {"huge.net", "large.net", "empty.net", "garbage.net", "text.net", "no-feed.net",
                           "zero.net", "fifo.net", "inf.net", "far.net", "bom.net"})
    dir.write(std::string(name) + ".xap", loaderPlan(name));
  dir.write("huge.vec.xap", loaderPlan("huge.vec", 3));
  dir.write("wrap.clu.xap", loaderPlan("wrap.clu", 2));
  // Both copies are XML but not analysis plans, and they must be refused as such with status 2.
  dir.write("examples.zrx", readWholeFile(ZARNEX_SOURCE_DIR "/examples/examples.zrx"));
  dir.write("settings.xml", readWholeFile(ZARNEX_SOURCE_DIR "/resources/settings.xml"));
  const std::string loading = "...Execution error (handler 17): Error loading structure: \"";
  // `ulimit -v 2000000` caps the address space at 2,000,000 KB, about 2 GB, so an attempt to
  // allocate the counts above fails. `timeout 60` ends any run that hangs; its own exit code would
  // then fail the status check.
  checkRuns(
      dir.root(),
      {
          {"huge.net.xap", 1, loading + "Count too large: it needs 72.0 GB of memory, ", ""},
          {"huge.vec.xap", 1, loading + "Count too large: it needs 16.0 GB of memory, ", ""},
          {"large.net.xap", 0, "...Analysis completed in ", ""},
          {"empty.net.xap", 1, loading + "No *Vertices header in empty.net!!\n", ""},
          {"garbage.net.xap", 1, loading + "No *Vertices header in garbage.net!!\n", ""},
          {"text.net.xap", 1, loading + "No *Vertices header in text.net!!\n", ""},
          {"no-feed.net.xap", 1,
           loading +
               "Line too long: more than 2 MB without a line feed.\nParsing error in line No. 2'Line no:'.!!",
           ""},
          {"zero.net.xap", 1, loading + "Unable to open file zero.net: not a regular file", ""},
          {"fifo.net.xap", 1, loading + "Unable to open file fifo.net: not a regular file", ""},
          {"inf.net.xap", 1, loading + "Number out of range.\nParsing error in line No. 3'Line no:'.!!", ""},
          {"far.net.xap", 1, loading + "Number out of range.\nParsing error in line No. 2'Line no:'.!!", ""},
          {"bom.net.xap", 0, "...Analysis completed in ", ""},
          {"wrap.clu.xap", 1, loading + "Count out of range.\nParsing error in line No. 3'Value:'.!!", ""},
          {"cycle.xap", 1,
           "...Execution error (handler 40): Hierarchy is not a forest: node 3 lies on a cycle of parents "
           "and reaches no root!\nAnalysis terminated by error (",
           ""},
          {"examples.zrx", 2, "", "not an analysis plan: examples.zrx"},
          {"settings.xml", 2, "", "not an analysis plan: settings.xml"},
          {"nothing.xap", 2, "", "the plan file nothing.xap does not exist"},
      },
      "ulimit -v 2000000; timeout 60 ");
}

TEST(ZarnexRun, SetOverridesContextValues) {
  TempDir dir;
  dir.write("a.net", "*Vertices 2\n*Edges\n1 2\n");
  dir.write("a.graphml", "<graphml><graph edgedefault=\"directed\"><node id=\"a\"/></graph></graphml>");
  dir.write("a.csv", "source,target,note\na,b,x\n");
  dir.write("ok.xap", loaderPlan("a.net"));
  dir.write("missing.xap", loaderPlan("gone.net"));
  // MIN 0 and MAX 1 shared by the three slider plans, which differ only in VALUE.
  const std::string range =
      "<MAX><OBJECT TYPE=\"15\" VALUE=\"1\"/></MAX><MIN><OBJECT TYPE=\"15\" VALUE=\"0\"/></MIN>";
  dir.write("slider.xap", sliderPlan(range + "<VALUE><OBJECT TYPE=\"15\" VALUE=\"0.5\"/></VALUE>"));
  dir.write("outside.xap", sliderPlan(range + "<VALUE><OBJECT TYPE=\"15\" VALUE=\"5\"/></VALUE>"));
  dir.write("abc.xap", sliderPlan(range + "<VALUE><OBJECT TYPE=\"15\" VALUE=\"abc\"/></VALUE>"));
  // --set is applied before the static check, so missing.xap runs once its PATH names a.net. When
  // the same key is set twice, the later one wins. The command line rejects values that do not
  // parse, and also nan, infinities and overflow. A value outside the slider's range is kept with
  // the plan reader's warning on standard error. The last two rows show the reader itself only
  // warns about such values found in the file.
  checkRuns(dir.root(),
            {
                {"--set 1.PATH=a.net missing.xap", 0, "...Loading structure: \"a.net\"\n", ""},
                {"--set=1.PATH=gone.net ok.xap", 1, "...File not found: \"gone.net\"\n", ""},
                {"--set 1.PATH=gone.net --set 1.PATH=a.net missing.xap", 0, "...Analysis completed in ", ""},
                {"--set 1.VALUE=0.25 slider.xap", 0, "...Analysis completed in ", ""},
                {"--set 1.PATH=a.graphml ok.xap", 0,
                 "...Loading structure: \"a.graphml\"\nAnalysis completed in ", ""},
                {"--set 1.PATH=a.csv --set 1.DIRECTED=TRUE ok.xap", 0,
                 "...Loading structure: \"a.csv\"\nIgnored columns: note\nAnalysis completed in ", ""},
                {"--set 1.DIRECTED=maybe ok.xap", 2, "", "\"maybe\" is not TRUE or FALSE"},
                {"--set 9.PATH=x ok.xap", 2, "", "--set 9.PATH=x: the plan has no handler 9"},
                {"--set x.PATH=a ok.xap", 2, "", "the plan has no handler x"},
                {"--set 1.NOPE=x ok.xap", 2, "", "--set 1.NOPE=x: handler 1 has no context key NOPE"},
                {"--set 1.TYPE=abc ok.xap", 2, "", "\"abc\" is not an integer (TYPE)"},
                {"--set 1.VALUE=0.2x slider.xap", 2, "", "\"0.2x\" is not a number (DOUBLE)"},
                {"--set 1.VALUE=nan slider.xap", 2, "", "\"nan\" is not a number (DOUBLE)"},
                {"--set 1.VALUE=-inf slider.xap", 2, "", "\"-inf\" is not a number (DOUBLE)"},
                {"--set 1.VALUE=1e999 slider.xap", 2, "", "\"1e999\" is not a number (DOUBLE)"},
                // Kept as the plan reader keeps it, with its warning.
                {"--set 1.VALUE=5 slider.xap", 0, "...Analysis completed in ",
                 "Warning: handler 1, key VALUE: VALUE 5 is outside the slider's range 0 to 1.\n"},
                {"--set 1.TYPE=99 ok.xap", 2, "", "--set 1.TYPE=99: Unknown type!"},
                {"--set oops ok.xap", 2, "", "--set oops: not of the form INDEX.KEY=VALUE"},
                // Values the reader takes as the C library reads them, with a warning.
                {"outside.xap", 0, "...Analysis completed in ",
                 "Warning: handler 1, key VALUE: VALUE 5 is outside the slider's range 0 to 1.\n"},
                {"abc.xap", 0, "...Analysis completed in ",
                 "Warning: handler 1, key VALUE: VALUE does not parse as its type.\n"},
            });
}

// The karate plan at another threshold, and on a network of two parts: each
// part keeps its own communities below the join.
TEST(ZarnexRun, ThresholdsAndNetworksOfSeveralParts) {
  TempDir dir;
  copyExamples(dir);
  // Reads the output afresh on each call, so it sees the latest run, and returns elements 1 to
  // size as a 0-based vector.
  auto communities = [&] {
    auto read = readElements(toWide(dir.path("out-karate-links.clu")));
    const auto& partition = dynamic_cast<const Partition&>(*read);
    return std::vector<int>(partition.raw() + 1, partition.raw() + partition.size() + 1);
  };
  // Handler 4 of the shipped karate plan is given VALUE 0.2 in place of the 0.53 stored in the
  // plan.
  Result r = run(dir.root(), "--set 4.VALUE=0.2 karate-link-communities.xap");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::vector<int> low = communities();
  EXPECT_GT(*std::max_element(low.begin(), low.end()), 15);  // more communities than at 0.53

  // Two copies of a triangle with a tail, and an isolated vertex.
  dir.write("two.net", "*Vertices 9\n*Edges\n1 2\n2 3\n3 1\n3 4\n5 6\n6 7\n7 5\n7 8\n");
  r = run(dir.root(), "--set 1.PATH=two.net karate-link-communities.xap");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::vector<int> parts = communities();
  ASSERT_EQ(parts.size(), 8u);
  for (int line = 0; line < 4; ++line) {
    SCOPED_TRACE(line);
    // The same clusters in both parts, none shared between them.
    EXPECT_EQ(std::count(parts.begin(), parts.end(), parts[line]),
              std::count(parts.begin(), parts.end(), parts[line + 4]));
    EXPECT_EQ(std::find(parts.begin() + 4, parts.end(), parts[line]), parts.end());
  }
  // Seven values for the merges of 8 lines. The 16-decimal form of 2 must be among them.
  EXPECT_EQ(readWholeFile(dir.path("out-karate-dissimilarities.vec")).substr(0, 13), "*Elements 7 d");
  EXPECT_NE(readWholeFile(dir.path("out-karate-dissimilarities.vec")).find("\n2.0000000000000000\n"),
            std::string::npos);
}

TEST(ZarnexRun, ListsHandlerTypes) {
  TempDir dir;
  // Both runs happen in an empty folder, since no plan is read.
  Result list = run(dir.root(), "--list");
  EXPECT_EQ(list.status, 0) << list.err;
  Result loader = run(dir.root(), "--describe 17");
  EXPECT_EQ(loader.status, 0) << loader.err;
  // The single description for type 17 must appear word for word inside the full list.
  EXPECT_NE(list.out.find(loader.out), std::string::npos);
  Result saver = run(dir.root(), "--describe=18");
  // The "--describe=18" form is checked as well. The keys print with their defaults, here in
  // alphabetical order, and an empty PATH is shown as "".
  EXPECT_EQ(saver.out,
            "18 Structure saver\n"
            "  input pin 0: Type undefined (UNKNOWN)\n"
            "  key AUTO_OVERWRITE = FALSE\n"
            "  key PATH = \"\"\n"
            "  key PORTABLE = FALSE\n"
            "  key TYPE = 0\n");
}

// The saver's portable form, written by a plan with PORTABLE set on the
// command line, read back by igraph and networkx.
TEST(ZarnexRun, PortableNetworkFilesReadByIgraphAndNetworkx) {
  TempDir dir;
  const std::string plan =
      "<XAP><HANDLERS><HANDLER INDEX=\"1\" TYPE=\"17\" DESCRIPTION=\"in\"><CONTEXT>"
      "<PATH><OBJECT TYPE=\"18\" VALUE=\"in.net\"/></PATH><TYPE><OBJECT TYPE=\"21\" VALUE=\"1\"/></TYPE>"
      "</CONTEXT></HANDLER><HANDLER INDEX=\"2\" TYPE=\"18\" DESCRIPTION=\"out\"><CONTEXT>"
      "<PATH><OBJECT TYPE=\"18\" VALUE=\"out.net\"/></PATH><PORTABLE><OBJECT TYPE=\"19\" VALUE=\"FALSE\"/>"
      "</PORTABLE><TYPE><OBJECT TYPE=\"21\" VALUE=\"1\"/></TYPE></CONTEXT></HANDLER></HANDLERS><STREAMS>"
      "<STREAM SOURCE_INDEX=\"1\" SOURCE_PIN=\"0\" SINK_INDEX=\"2\" SINK_PIN=\"0\"/></STREAMS></XAP>";
  // The plan saves with PORTABLE FALSE. Every case below overrides it on the command line through
  // handler 2.
  dir.write("portable.xap", plan);
  const struct {
    const char* name;
    const char* network;
    const char* direction;
    const char* read;  // vertices and lines as the readers see them (read_pajek.py)
  } cases[] = {
      {"edges",
       "*Vertices 4\n1 \"a b\" 0.5 0.25 0.125\n2 \"\" 1234567.1 2 3\n3 \"C:\\dir\" 0 0 0\n4 \"x\" 1 2 3\n"
       "*Edges\n1 2 0.123456789\n2 3\n3: 4 1 2.5\n",
       "undirected",
       "v a b 0.5 0.25 0.125\nv 2 1234567.1 2.0 3.0\nv C:\\dir 0.0 0.0 0.0\nv x 1.0 2.0 3.0\n"
       "l 2 C:\\dir 1.0\nl 2 a b 0.123456789\nl a b x 2.5\n"},
      {"arcs", "*Vertices 3\n*Arcs\n1 2 0.1\n2 1 0.2\n3 1 0.0000001\n", "directed",
       "v 1 0.0 0.0 0.0\nv 2 0.0 0.0 0.0\nv 3 0.0 0.0 0.0\nl 1 2 0.1\nl 2 1 0.2\nl 3 1 1e-07\n"},
      {"edges and arcs", "*Vertices 3\n1 \"p\"\n*Edges\n1 2 1.5\n*Arcs\n3 1 2\n", "directed",
       "v p 0.0 0.0 0.0\nv 2 0.0 0.0 0.0\nv 3 0.0 0.0 0.0\nl 2 p 1.5\nl 3 p 2.0\nl p 2 1.5\n"},
  };
  // Each case rewrites in.net and runs the plan again. Both libraries must then print the same
  // direction and the same vertex and line listing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dir.write("in.net", c.network);
    Result r = run(dir.root(), "--set 2.PORTABLE=TRUE portable.xap");
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    const std::string script = ZARNEX_SOURCE_DIR "/tests/cli/read_pajek.py";
    // read_pajek.py is run once for both readers, with its standard error added to the file, so a
    // Python failure shows in the assertion message.
    const std::string command = "/usr/bin/python3 '" + script + "' '" + dir.path("out.net") +
                                "' igraph networkx > '" + dir.path("read.txt") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << readWholeFile(dir.path("read.txt"));
    // The expected listing shows how the readers see the file. Vertex 2's empty label reads back
    // as "2", and an edge with no weight reads as 1.0. The edge in the mixed case appears once in
    // each direction, because the network reads as directed.
    EXPECT_EQ(readWholeFile(dir.path("read.txt")), std::string("igraph ") + c.direction + "\n" + c.read +
                                                       "networkx " + c.direction + "\n" + c.read)
        << readWholeFile(dir.path("out.net"));
  }
}

TEST(ZarnexRun, QuietPrintsOnlyFailures) {
  TempDir dir;
  dir.write("a.net", "*Vertices 2\n*Edges\n1 2\n");
  dir.write("bad.net", "*Vertices 2\n*Edges\n1\n");
  dir.write("ok.xap", loaderPlan("a.net"));
  dir.write("missing.xap", loaderPlan("gone.net"));
  dir.write("failing.xap", loaderPlan("bad.net"));
  const struct {
    const char* plan;
    int status;
    // The comment on this field names the rule checked below: after the expected text, at most one
    // line may remain.
    std::string out;  // the whole standard output, but for the run time and what follows it on its line
  } rows[] = {
      {"ok.xap", 0, ""},
      {"missing.xap", 1, "File not found: \"gone.net\"\nStatic check failed!\n"},
      {"failing.xap", 1,
       "Execution error (handler 17): Error loading structure: \"Wrong edge format.\n"
       "Parsing error in line No. 3'Line no:'.!!\nAnalysis terminated by error ("},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.plan);
    Result r = run(dir.root(), std::string("--quiet ") + row.plan);
    EXPECT_EQ(r.status, row.status);
    // The expected text must start the output exactly. For ok.xap that is empty, so the whole
    // output is the rest that is checked next.
    EXPECT_EQ(r.out.substr(0, row.out.size()), row.out);
    // std::min keeps substr inside the output when it is shorter than expected, where substr would
    // throw std::out_of_range.
    const std::string rest = r.out.substr(std::min(row.out.size(), r.out.size()));
    // The rest is either empty or one line ending in its only line feed.
    EXPECT_TRUE(rest.empty() || rest.find('\n') == rest.size() - 1) << rest;
    EXPECT_EQ(r.err, "");
  }
}

// A link clustering that runs for seconds: SIGINT stops it between two steps as
// the Stop command does; a second stop signal, delivered before the run could
// stop, ends the process at once by the signal's default action.
TEST(ZarnexRun, InterruptStopsTheRunWithinASecondAndASecondInterruptEndsIt) {
  TempDir dir;
  {
    int vertices = 0;
    // lfr::edges sets `vertices` and returns the edges. 300,000 is large enough that the
    // clustering runs for seconds.
    const auto edges = lfr::edges(300000, vertices);
    std::ofstream net(dir.path("big.net"));
    net << "*Vertices " << vertices << "\n*Edges\n";
    for (const auto& e : edges) net << e.first << ' ' << e.second << '\n';
  }
  std::string plan = loaderPlan("big.net");
  // replace with length 0 inserts. A handler of type 9 with description "links" goes before
  // </HANDLERS>, and a stream from the loader into it goes before </XAP>.
  plan.replace(plan.find("</HANDLERS>"), 0, "<HANDLER INDEX=\"2\" TYPE=\"9\" DESCRIPTION=\"links\"/>");
  plan.replace(plan.find("</XAP>"), 0,
               "<STREAMS><STREAM SOURCE_INDEX=\"1\" SOURCE_PIN=\"0\" SINK_INDEX=\"2\" SINK_PIN=\"0\"/>"
               "</STREAMS>");
  dir.write("big.xap", plan);

  using Clock = std::chrono::steady_clock;
  // Starts the plan and returns its process once the clustering reports progress.
  const auto startClustering = [&dir] {
    // The old error file is removed first, so progress text from the previous start cannot end the
    // wait early.
    fs::remove(dir.path("err"));
    const pid_t child = fork();
    if (child == 0) {
      const int out = open(dir.path("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int err = open(dir.path("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      // Exit codes 99 and 98 mark a failed set-up or exec in the child, rather than a status of
      // the program.
      if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || chdir(dir.root().c_str()) != 0)
        _exit(99);
      execl(ZARNEX_RUN, "zarnex-run", "--progress", "big.xap", static_cast<char*>(nullptr));
      _exit(98);
    }
    const auto giveUp = Clock::now() + std::chrono::minutes(2);
    // The parent polls the error file every 5 ms for the progress line of the handler described as
    // "links", for at most two minutes. After that the process is returned even without progress.
    while (child != -1 &&
           readWholeFile(dir.path("err")).find("[links] Link clustering: ") == std::string::npos &&
           Clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return child;
  };
  const auto waitFor = [](pid_t child) {
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return status;
  };

  {
    SCOPED_TRACE("one interrupt");
    const pid_t child = startClustering();
    ASSERT_NE(child, -1);
    // The clock starts as SIGINT is sent and stops when the reaped exit is seen, which must be
    // less than a second later.
    const auto interrupted = Clock::now();
    kill(child, SIGINT);
    const int status = waitFor(child);
    const double seconds = std::chrono::duration<double>(Clock::now() - interrupted).count();

    const std::string out = readWholeFile(dir.path("out"));
    const std::string err = readWholeFile(dir.path("err"));
    ASSERT_TRUE(WIFEXITED(status)) << err;
    EXPECT_EQ(WEXITSTATUS(status), 1) << out << err;
    EXPECT_LT(seconds, 1.0);
    EXPECT_EQ(out.rfind(std::string(kStart) + "Loading structure: \"big.net\"\n", 0), 0u) << out;
    const size_t closing = out.rfind("Analysis terminated by user (");
    ASSERT_NE(closing, std::string::npos) << out;
    // " seconds)!\n" is 11 characters. Together with the next check, this requires the
    // terminated-by-user line to be the last one.
    EXPECT_EQ(out.substr(out.size() - 11), " seconds)!\n") << out;
    EXPECT_EQ(out.find('\n', closing), out.size() - 1) << out;
  }
  {
    // Held stopped, the process gets both signals before it runs again: the
    // handler of the first leaves the stop to the step loop, the second kills.
    SCOPED_TRACE("a second interrupt");
    const pid_t child = startClustering();
    ASSERT_NE(child, -1);
    kill(child, SIGSTOP);
    int stopped = 0;
    // WUNTRACED makes waitpid report the stop, so both signals below are sent to a process known
    // to be held.
    ASSERT_EQ(waitpid(child, &stopped, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(stopped));
    kill(child, SIGINT);
    kill(child, SIGTERM);
    kill(child, SIGCONT);
    const int status = waitFor(child);
    ASSERT_TRUE(WIFSIGNALED(status)) << readWholeFile(dir.path("out"));
    // Either signal may be the one reported as the cause of death.
    EXPECT_TRUE(WTERMSIG(status) == SIGINT || WTERMSIG(status) == SIGTERM) << WTERMSIG(status);
    // No closing line is printed, since the process dies before it could write one.
    EXPECT_EQ(readWholeFile(dir.path("out")).find("Analysis terminated"), std::string::npos);
  }
}

// A stop requested while the last step saves ends the run as stopped, not as
// completed: the file is written, the status is 1.
TEST(ZarnexRun, StopDuringTheLastSaveEndsAsStopped) {
  TempDir dir;
  size_t lines = 0;
  {
    int vertices = 0;
    // Two million is large enough for the save to take long enough to be caught. The line count is
    // kept to check the file afterwards.
    const auto edges = lfr::edges(2000000, vertices);
    lines = edges.size();
    std::ofstream net(dir.path("big.net"));
    net << "*Vertices " << vertices << "\n*Edges\n";
    for (const auto& e : edges) net << e.first << ' ' << e.second << '\n';
  }
  dir.write("save.xap",
            planOf({loaderHandler(1, "big.net"),
                    "<HANDLER INDEX=\"2\" TYPE=\"18\" DESCRIPTION=\"out\"><CONTEXT><PATH><OBJECT "
                    "TYPE=\"18\" VALUE=\"out.net\"/></PATH><TYPE><OBJECT TYPE=\"21\" VALUE=\"1\"/>"
                    "</TYPE></CONTEXT></HANDLER>"},
                   {{1, 0, 2, 0}}));
  const pid_t child = fork();
  if (child == 0) {
    const int out = open(dir.path("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Only standard output is redirected, because the wait below watches it for the saving line.
    if (out < 0 || dup2(out, 1) < 0 || chdir(dir.root().c_str()) != 0) _exit(99);
    execl(ZARNEX_RUN, "zarnex-run", "save.xap", static_cast<char*>(nullptr));
    _exit(98);
  }
  ASSERT_NE(child, -1);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  // Polls every millisecond, so the hold follows the saving line as closely as the loop allows.
  while (readWholeFile(dir.path("out")).find("Saving structure: out.net\n") == std::string::npos &&
         std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  kill(child, SIGSTOP);
  int stopped = 0;
  ASSERT_EQ(waitpid(child, &stopped, WUNTRACED), child);
  // The hold counts only if the process stopped before it printed the completion line.
  const bool caughtSaving =
      WIFSTOPPED(stopped) && readWholeFile(dir.path("out")).find("Analysis completed") == std::string::npos;
  // The interrupt stays pending while the process is held and is delivered once SIGCONT resumes
  // it.
  kill(child, SIGINT);
  kill(child, SIGCONT);
  int status = 0;
  // The process is reaped only when the hold succeeded, since otherwise waitpid above reported
  // something other than a stop.
  if (WIFSTOPPED(stopped)) waitpid(child, &status, 0);
  // A save that finished before the hold is a matter of timing, so the test is skipped rather than
  // failed.
  if (!caughtSaving) GTEST_SKIP() << "the save ended before the process was held";
  const std::string out = readWholeFile(dir.path("out"));
  ASSERT_TRUE(WIFEXITED(status)) << out;
  EXPECT_EQ(WEXITSTATUS(status), 1) << out;
  EXPECT_EQ(out.find("Analysis completed"), std::string::npos) << out;
  // The terminated-by-user line must follow the saving line directly.
  EXPECT_NE(out.find("Saving structure: out.net\nAnalysis terminated by user ("), std::string::npos) << out;
  // The file still holds every line: the stop takes effect once the save has finished.
  EXPECT_EQ(readNetwork(toWide(dir.path("out.net")))->lineCount, static_cast<int>(lines));
}
