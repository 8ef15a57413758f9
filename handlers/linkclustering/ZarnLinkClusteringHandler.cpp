/*
 * Builds the shared pins of the link clustering handlers and runs a clustering in time slices.
 * compute fetches the network, rejects it when the estimated memory exceeds what is available, and
 * creates the outputs. It then lets the subclass start its engine and spends the rest of the step
 * on the first slice. Each later step calls continueClustering, which reports progress until
 * runSlice returns true and then publishes both outputs. abandonWork drops the clustering under
 * way.
 */
#include "handlers/linkclustering/ZarnLinkClusteringHandler.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/PinOperations.h"
#include "framework/ProgressText.h"
#include "framework/StepBudget.h"
#include "handlers/HandlerInputs.h"
#include "io/MemoryBudget.h"
#include "model/Exceptions.h"

namespace {

// Peak memory of a clustering (bench_link_clustering, trivial engine, 10^6
// lines at mean degree 10: 1.79 GB for 2.3 * 10^7 adjacent pairs): about this
// much per pair of lines that share a vertex (candidate records, neighbour
// lists) and per line (groups, boundaries, the outputs).
constexpr uint64_t kBytesPerAdjacentPair = 70;
// The estimate is linear in both counts. For the benchmark, 2.3 * 10^7 pairs * 70 + 10^6 lines *
// 200 gives about 1.81 * 10^9 bytes.
constexpr uint64_t kBytesPerLine = 200;

// Pairs of lines that share a vertex: the sum of deg (deg - 1) / 2.
uint64_t adjacentLinePairs(const Network& network) {
  // Indexed by vertex number from 1; the max keeps a negative count from becoming a huge size.
  std::vector<uint32_t> degree(static_cast<size_t>(std::max(network.vertexCount, 0)) + 1, 0);
  for (int index : network.allLines()) {
    const Line& line = network.line(index);
    ++degree[static_cast<size_t>(line.from)];
    ++degree[static_cast<size_t>(line.to)];
  }
  uint64_t pairs = 0;
  // A vertex of degree 4 contributes 4 * 3 / 2 = 6 pairs. The multiply is done in 64 bits, so
  // large degrees cannot overflow.
  for (const uint32_t d : degree) pairs += uint64_t(d) * (d > 0 ? d - 1 : 0) / 2;
  return pairs;
}

// Fails at once when the clustering cannot fit in what the process can still obtain.
void checkClusteringFitsMemory(const Network& network) {
  const uint64_t needed = adjacentLinePairs(network) * kBytesPerAdjacentPair +
                          uint64_t(std::max(network.lineCount, 0)) * kBytesPerLine;
  const uint64_t available = availableMemoryBytes();
  if (needed > available)
    throw ZarnException("Link clustering needs " + memoryAmount(needed) + ", " + memoryAmount(available) +
                        " available");
}

}  // namespace

ZarnLinkClusteringHandler::~ZarnLinkClusteringHandler() = default;

HandlerDescription ZarnLinkClusteringHandler::describeClustering(int type, HandlerDescription::Creator create,
                                                                 const wchar_t* catalogueName,
                                                                 const wchar_t* boxDescription,
                                                                 bool keywords) {
  std::vector<PinDescription> inputs{{L"Network", L"net", ObjectType::NETWORK}};
  // The keywords pin is input 1, which the keyword engines read.
  if (keywords) inputs.push_back({L"Keywords", L"net", ObjectType::NETWORK});
  return {type,
          create,
          HandlerKind::ALGORITHM,
          catalogueName,
          L"",
          boxDescription,
          DefinitionPanel::BLANK,
          {},
          inputs,
          {{L"Link hierarchy", L"hie", ObjectType::LINK_HIERARCHY},
           {L"Dissimilarity vector", L"d_vec", ObjectType::VECTORDOUBLE}}};
}

void ZarnLinkClusteringHandler::compute() {
  // Timed before the input fetch and the memory check, so that setup time comes out of the first
  // slice.
  const auto started = LinkClustering::Clock::now();
  const Network& network = inputObject<Network>(*this, 0);
  checkClusteringFitsMemory(network);
  const int lines = network.lineCount;
  auto clustering = std::make_unique<Clustering>();
  clustering->hierarchy = std::make_unique<LinkHierarchy>(lines);
  clustering->dissimilarities = std::make_unique<VectorDouble>(lines - 1);
  clustering->engine = beginClustering(network, *clustering->hierarchy, *clustering->dissimilarities);
  // Stored only after beginClustering returns, so an exception there leaves no work under way.
  clustering_ = std::move(clustering);
  continueClustering(kStepBudget - (LinkClustering::Clock::now() - started));
}

void ZarnLinkClusteringHandler::continueClustering(LinkClustering::Clock::duration budget) {
  const LinkClustering& engine = *clustering_->engine;
  if (!clustering_->engine->runSlice(budget)) {
    // Progress counts merges once merging has begun, and paired lines before that.
    reportProgress(engine.merging()
                       ? progressText(L"Link clustering", engine.mergesDone(), engine.mergeCount(), L"merges")
                       : progressText(L"Link clustering", engine.leavesPaired(),
                                      clustering_->hierarchy->leafCount(), L"lines paired"),
                   engine.fractionDone());
    return;
  }
  // Moving the clustering out first makes workUnderWay false before publishing. release leaves
  // done's pointers empty, so done's destruction does not delete the published objects.
  std::unique_ptr<Clustering> done = std::move(clustering_);
  publish(done->hierarchy.release(), outputs[0]);
  publish(done->dissimilarities.release(), outputs[1]);
  reportDone();
}

void ZarnLinkClusteringHandler::abandonWork() { clustering_.reset(); }
