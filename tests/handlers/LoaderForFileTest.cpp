/*
 * These tests check that a file's extension picks the structure type it is loaded as, and that
 * addLoaderForFile adds a loader handler to a plan only for a recognised file. The second test
 * writes a small network file, adds its loader, runs the plan until it is idle and reads the
 * loaded network from the loader's first output.
 */
#include <gtest/gtest.h>

#include "handlers/HandlerRegistry.h"
#include "handlers/structure/LoaderForFile.h"
#include "model/Network.h"
#include "model/TextConversion.h"
#include "plan/AnalysisPlan.h"
#include "plan/StateEvent.h"
#include "tests/TempDir.h"

namespace {

// The match ignores case (K.NET, k.GraphML, k.Tsv) and looks only at the file name:
// "/data.net/readme" has .net on a directory, and "net" has no dot.
TEST(LoaderForFile, TheExtensionChoosesTheStructureType) {
  const struct {
    const wchar_t* path;
    ObjectType type;
  } cases[] = {{L"/data/karate.net", ObjectType::NETWORK},
               {L"K.NET", ObjectType::NETWORK},
               {L"parts.clu", ObjectType::PARTITION},
               {L"order.per", ObjectType::PERMUTATION},
               {L"c.cls", ObjectType::CLUSTER},
               {L"notes.txt", ObjectType::UNKNOWN},
               {L"/data.net/readme", ObjectType::UNKNOWN},
               {L"net", ObjectType::UNKNOWN},
               {L"k.GraphML", ObjectType::NETWORK},
               {L"k.gml", ObjectType::NETWORK},
               {L"k.csv", ObjectType::NETWORK},
               {L"k.Tsv", ObjectType::NETWORK},
               {L"k.xml", ObjectType::UNKNOWN}};
  for (const auto& c : cases) {
    SCOPED_TRACE(toNarrow(c.path));
    EXPECT_EQ(structureTypeOfFile(c.path), c.type);
  }
}

TEST(LoaderForFile, ADroppedNetworkBecomesALoaderThatReadsIt) {
  TempDir dir;
  const std::string file = dir.write("two.net", "*Vertices 2\n1 \"a\"\n2 \"b\"\n*Edges\n1 2\n");
  AnalysisPlan plan(handlerRegistry());
  // An unrecognised file gives nullptr and leaves the plan unmodified.
  EXPECT_EQ(addLoaderForFile(plan, handlerRegistry(), L"notes.txt", 0, 0), nullptr);
  EXPECT_FALSE(plan.modified());

  // The fourth argument becomes the handler's x.
  ZarnHandler* loader = addLoaderForFile(plan, handlerRegistry(), toWide(file), 40, 60);
  ASSERT_NE(loader, nullptr);
  EXPECT_TRUE(plan.modified());
  EXPECT_EQ(loader->x, 40);
  EXPECT_EQ(loader->description, L"two.net") << "titled with the file's name";
  // The first handler added to an empty plan gets id 1.
  EXPECT_EQ(plan.handlerId(loader), 1);
  plan.postEvent(EVENT_RUN);
  while (!plan.isIdle()) plan.postEvent(EVENT_TICK);
  EXPECT_EQ(loader->status(), RunStatus::DONE);
  // dynamic_cast yields nullptr when the output is not a Network, so the ASSERT guards the
  // dereferences below.
  const auto* network = dynamic_cast<const Network*>(loader->outputs[0].data.get());
  ASSERT_NE(network, nullptr);
  EXPECT_EQ(network->vertexCount, 2);
  EXPECT_EQ(network->edgeCount(), 1);
}

}  // namespace
