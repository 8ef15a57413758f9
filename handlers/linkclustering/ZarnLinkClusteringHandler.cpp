#include "handlers/linkclustering/ZarnLinkClusteringHandler.h"

#include "framework/PinOperations.h"
#include "framework/ProgressText.h"
#include "framework/StepBudget.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"

struct ZarnLinkClusteringHandler::Clustering {
  std::unique_ptr<LinkHierarchy> hierarchy;
  std::unique_ptr<VectorDouble> dissimilarities;
  std::unique_ptr<LinkClustering> engine;
};

ZarnLinkClusteringHandler::ZarnLinkClusteringHandler(ExecutionManagerInterface* owner, int handlerType,
                                                     const std::wstring& description,
                                                     std::unique_ptr<HandlerContext> context, int x, int y,
                                                     bool keywords)
    : Algorithm(owner, handlerType, description, std::move(context), x, y) {
  inputs.append(keywords ? 2 : 1);
  outputs.append(2);
  declarePin(inputs[0], L"Network", L"net", NETWORK);
  if (keywords) declarePin(inputs[1], L"Keywords", L"net", NETWORK);
  declarePin(outputs[0], L"Link hierarchy", L"hie", LINK_HIERARCHY);
  declarePin(outputs[1], L"Dissimilarity vector", L"d_vec", VECTORDOUBLE);
}

ZarnLinkClusteringHandler::~ZarnLinkClusteringHandler() = default;

void ZarnLinkClusteringHandler::run() {
  if (!clustering_ && !outputs[0].obsolete && !outputs[1].obsolete) {
    reportDone();
    return;
  }
  const bool worked = reportingFailure(*this, [this] {
    if (clustering_)
      continueClustering(kStepBudget);
    else
      start();
  });
  if (!worked) clustering_.reset();
}

void ZarnLinkClusteringHandler::start() {
  const auto started = LinkClustering::Clock::now();
  const Network& network = inputObject<Network>(*this, 0);
  const int lines = network.lineCount;
  auto clustering = std::make_unique<Clustering>();
  clustering->hierarchy = std::make_unique<LinkHierarchy>(lines);
  clustering->dissimilarities = std::make_unique<VectorDouble>(lines - 1);
  clustering->engine = beginClustering(network, *clustering->hierarchy, *clustering->dissimilarities);
  clustering_ = std::move(clustering);
  continueClustering(kStepBudget - (LinkClustering::Clock::now() - started));
}

void ZarnLinkClusteringHandler::continueClustering(LinkClustering::Clock::duration budget) {
  const LinkClustering& engine = *clustering_->engine;
  if (!clustering_->engine->runSlice(budget)) {
    const int lines = clustering_->hierarchy->leafCount();
    reportProgress(engine.merging()
                       ? progressText(L"Link clustering", engine.mergesDone(), lines - 1, L"merges")
                       : progressText(L"Link clustering", engine.leavesPaired(), lines, L"lines paired"),
                   engine.fractionDone());
    return;
  }
  std::unique_ptr<Clustering> done = std::move(clustering_);
  publish(done->hierarchy.release(), outputs[0]);
  publish(done->dissimilarities.release(), outputs[1]);
  reportDone();
}

void ZarnLinkClusteringHandler::abandonWork() { clustering_.reset(); }
