#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "bench/LfrLikeNetwork.h"
#include "handlers/hierarchy/engine/PartitionDensity.h"
#include "io/StructureReader.h"
#include "model/Hierarchy.h"
#include "model/TextConversion.h"
#include "tests/TempDir.h"

namespace fs = std::filesystem;

namespace {

struct Result {
  int status;
  std::string out;
  std::string err;
};

// Runs the built zarnex-run with the arguments (shell words) in the folder.
Result run(const std::string& folder, const std::string& arguments) {
  TempDir capture;
  const std::string command = "cd '" + folder + "' && '" ZARNEX_RUN "' " + arguments + " > '" +
                              capture.path("out") + "' 2> '" + capture.path("err") + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readWholeFile(capture.path("out")),
          readWholeFile(capture.path("err"))};
}

// A copy of the shipped examples, without earlier outputs.
void copyExamples(const TempDir& dir) {
  for (const auto& entry : fs::directory_iterator(ZARNEX_SOURCE_DIR "/examples"))
    if (entry.path().filename().string().rfind("out-", 0) != 0) fs::copy(entry.path(), dir.root());
}

const char* kLoaderPlan =
    "<XAP><HANDLERS><HANDLER INDEX=\"1\" TYPE=\"17\" DESCRIPTION=\"in\"><CONTEXT>"
    "<PATH><OBJECT TYPE=\"18\" VALUE=\"%PATH%\"/></PATH><TYPE><OBJECT TYPE=\"21\" VALUE=\"1\"/></TYPE>"
    "</CONTEXT></HANDLER></HANDLERS></XAP>";

std::string loaderPlan(const std::string& path) {
  std::string plan = kLoaderPlan;
  return plan.replace(plan.find("%PATH%"), 6, path);
}

const char* kStart = "Performing Analysis:\nStatic check...\nInitializing handlers...\nExecuting...\n";

}  // namespace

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
  EXPECT_EQ(readWholeFile(dir.path("out-karate.clu")), readWholeFile(dir.path("karate.clu")));
  EXPECT_EQ(
      readWholeFile(dir.path("out-karate.net")).rfind("*Vertices 34\n1 \"1\" 0.95 0.5 0.5 s_size 1\n", 0),
      0u);

  // Co-attendance: 322 lines (one per event two women shared) merge into the 139 pairs of the women's
  // weighted projection (networkx); Evelyn Jefferson and Theresa Anderson shared 7 events.
  auto pairs = readNetwork(toWide(dir.path("out-davis-coattendance.net")));
  EXPECT_EQ(pairs->lineCount, 139);
  double events = 0.0;
  for (int line : pairs->allLines()) events += pairs->line(line).weight;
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
  EXPECT_EQ(dynamic_cast<const LinkHierarchy&>(*hierarchy)[155], 0);
  auto communities = readElements(toWide(dir.path("out-karate-links.clu")));
  auto densities = readElements(toWide(dir.path("out-karate-density.vec")));
  ASSERT_NE(communities, nullptr);
  ASSERT_NE(densities, nullptr);
  const auto& partition = dynamic_cast<const Partition&>(*communities);
  ASSERT_EQ(partition.size(), 78);
  EXPECT_EQ(*std::max_element(partition.raw() + 1, partition.raw() + 79), 15);
  const auto& density = dynamic_cast<const VectorDouble&>(*densities);
  ASSERT_EQ(density.size(), 77);
  const double best = *std::max_element(density.raw() + 1, density.raw() + 78);
  EXPECT_DOUBLE_EQ(best, 53.0 / 260.0);
  EXPECT_DOUBLE_EQ(partitionDensity(partition, *karate), best);
  // The layout plan saves the network with the coordinates the embedder gave it.
  auto original = readNetwork(toWide(dir.path("lesmis.net")));
  auto laidOut = readNetwork(toWide(dir.path("out-lesmis-layout.net")));
  ASSERT_EQ(laidOut->vertexCount, original->vertexCount);
  EXPECT_STREQ(laidOut->vertexLabel(11), "Valjean");
  int moved = 0;
  for (int v = 1; v <= laidOut->vertexCount; ++v) moved += laidOut->x->element(v) != original->x->element(v);
  EXPECT_EQ(moved, original->vertexCount);
  EXPECT_EQ(
      readWholeFile(dir.path("out-davis-coattendance-lines.vec"))
          .rfind(
              "*Elements 139 string\nEvelyn Jefferson-Laura Mandeville\nEvelyn Jefferson-Theresa Anderson\n",
              0),
      0u);
}

TEST(ZarnexRun, ExitStatusAndMessages) {
  TempDir dir;
  dir.write("a.net", "*Vertices 2\n*Edges\n1 2\n");
  dir.write("bad.net", "*Vertices 2\n*Edges\n1\n");
  dir.write("ok.xap", loaderPlan("a.net"));
  dir.write("root.xap", loaderPlan("#/a.net"));
  dir.write("missing.xap", loaderPlan("gone.net"));
  dir.write("failing.xap", loaderPlan("bad.net"));
  dir.write("empty.xap", "<XAP/>");
  dir.write("layout.xap",
            "<XAP><HANDLERS><HANDLER INDEX=\"1\" TYPE=\"17\" DESCRIPTION=\"in\"><CONTEXT>"
            "<PATH><OBJECT TYPE=\"18\" VALUE=\"a.net\"/></PATH><TYPE><OBJECT TYPE=\"21\" VALUE=\"1\"/></TYPE>"
            "</CONTEXT></HANDLER><HANDLER INDEX=\"2\" TYPE=\"12\" DESCRIPTION=\"layout\"/></HANDLERS>"
            "<STREAMS><STREAM SOURCE_INDEX=\"1\" SOURCE_PIN=\"0\" SINK_INDEX=\"2\" "
            "SINK_PIN=\"0\"/></STREAMS></XAP>");
  dir.write("unknown.xap",
            "<XAP><HANDLERS><HANDLER INDEX=\"1\" TYPE=\"38\" DESCRIPTION=\"d\"/></HANDLERS></XAP>");
  dir.write("broken.xap", "<XAP><HANDLERS>");
  dir.write("forever.xap",
            "<XAP><HANDLERS><HANDLER INDEX=\"1\" TYPE=\"3\" DESCRIPTION=\"DFS\"/></HANDLERS></XAP>");
  struct Row {
    const char* arguments;
    int status;
    std::string out;  // expected standard output, or a part of it when it starts with "..."
    std::string err;  // a part of the standard error
  } rows[] = {
      {"ok.xap", 0, "...Loading structure: \"a.net\"\nAnalysis completed in ", ""},
      {"empty.xap", 0, "...Analysis completed in ", ""},
      {"--root . root.xap", 0, "...Analysis completed in ", ""},
      // No kernel under the root: the layout falls back to the CPU and says so.
      {"--root . layout.xap", 0,
       "...No OpenCL device or kernel: the layout computes repulsion on the CPU.\nAnalysis completed in ",
       ""},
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
      {"nothing.xap", 2, "", "Error: unable to parse file..."},
      {"", 2, "", "no plan file given"},
      {"ok.xap empty.xap", 2, "", "one plan file at a time"},
      {"--frobnicate ok.xap", 2, "", "unknown option --frobnicate"},
      {"--max-steps ten ok.xap", 2, "", "--max-steps needs a number"},
      {"--progress --quiet ok.xap", 2, "", "--progress and --quiet exclude each other"},
      {"ok.xap --root", 2, "", "--root needs a value"},
      {"--help", 0, "usage: zarnex-run", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments);
    Result r = run(dir.root(), row.arguments);
    EXPECT_EQ(r.status, row.status) << r.out << r.err;
    if (row.out.rfind("...", 0) == 0)
      EXPECT_NE(r.out.find(row.out.substr(3)), std::string::npos) << r.out;
    else if (row.status == 0)
      EXPECT_EQ(r.out.rfind(row.out, 0), 0u) << r.out;
    else
      EXPECT_EQ(r.out, row.out);
    EXPECT_NE(r.err.find(row.err), std::string::npos) << r.err;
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
    EXPECT_EQ(r.out.substr(0, row.out.size()), row.out);
    const std::string rest = r.out.substr(std::min(row.out.size(), r.out.size()));
    EXPECT_TRUE(rest.empty() || rest.find('\n') == rest.size() - 1) << rest;
    EXPECT_EQ(r.err, "");
  }
}

// A link clustering that runs for seconds: SIGINT stops it between two steps as
// the Stop command does.
TEST(ZarnexRun, InterruptStopsTheRunWithinASecond) {
  TempDir dir;
  {
    int vertices = 0;
    const auto edges = lfr::edges(300000, vertices);
    std::ofstream net(dir.path("big.net"));
    net << "*Vertices " << vertices << "\n*Edges\n";
    for (const auto& e : edges) net << e.first << ' ' << e.second << '\n';
  }
  std::string plan = loaderPlan("big.net");
  plan.replace(plan.find("</HANDLERS>"), 0, "<HANDLER INDEX=\"2\" TYPE=\"9\" DESCRIPTION=\"links\"/>");
  plan.replace(plan.find("</XAP>"), 0,
               "<STREAMS><STREAM SOURCE_INDEX=\"1\" SOURCE_PIN=\"0\" SINK_INDEX=\"2\" SINK_PIN=\"0\"/>"
               "</STREAMS>");
  dir.write("big.xap", plan);

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    const int out = open(dir.path("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(dir.path("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || chdir(dir.root().c_str()) != 0)
      _exit(99);
    execl(ZARNEX_RUN, "zarnex-run", "--progress", "big.xap", static_cast<char*>(nullptr));
    _exit(98);
  }
  using Clock = std::chrono::steady_clock;
  const auto giveUp = Clock::now() + std::chrono::minutes(2);
  while (readWholeFile(dir.path("err")).find("[links] Link clustering: ") == std::string::npos &&
         Clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const auto interrupted = Clock::now();
  kill(child, SIGINT);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  const double seconds = std::chrono::duration<double>(Clock::now() - interrupted).count();

  const std::string out = readWholeFile(dir.path("out"));
  const std::string err = readWholeFile(dir.path("err"));
  ASSERT_TRUE(WIFEXITED(status)) << err;
  EXPECT_EQ(WEXITSTATUS(status), 1) << out << err;
  EXPECT_LT(seconds, 1.0);
  EXPECT_EQ(out.rfind(std::string(kStart) + "Loading structure: \"big.net\"\n", 0), 0u) << out;
  const size_t closing = out.rfind("Analysis terminated by user (");
  ASSERT_NE(closing, std::string::npos) << out;
  EXPECT_EQ(out.substr(out.size() - 11), " seconds)!\n") << out;
  EXPECT_EQ(out.find('\n', closing), out.size() - 1) << out;
}
