#include "handlers/linkclustering/ZarnLinkClusteringHandler.h"

#include "framework/PinOperations.h"
#include "framework/ProgressText.h"
#include "framework/StepBudget.h"
#include "handlers/HandlerInputs.h"

ZarnLinkClusteringHandler::~ZarnLinkClusteringHandler() = default;

HandlerDescription ZarnLinkClusteringHandler::describeClustering(int type, HandlerDescription::Creator create,
                                                                 const wchar_t* catalogueName,
                                                                 const wchar_t* boxDescription,
                                                                 bool keywords) {
  std::vector<PinDescription> inputs{{L"Network", L"net", ObjectType::NETWORK}};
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
    reportProgress(engine.merging()
                       ? progressText(L"Link clustering", engine.mergesDone(), engine.mergeCount(), L"merges")
                       : progressText(L"Link clustering", engine.leavesPaired(),
                                      clustering_->hierarchy->leafCount(), L"lines paired"),
                   engine.fractionDone());
    return;
  }
  std::unique_ptr<Clustering> done = std::move(clustering_);
  publish(done->hierarchy.release(), outputs[0]);
  publish(done->dissimilarities.release(), outputs[1]);
  reportDone();
}

void ZarnLinkClusteringHandler::abandonWork() { clustering_.reset(); }
