#include "handlers/linkclustering/ZarnLinkClusteringHandler.h"

#include "framework/PinOperations.h"
#include "handlers/HandlerInputs.h"

HandlerDescription ZarnLinkClusteringHandler::describeClustering(int type, HandlerDescription::Creator create,
                                                                 const wchar_t* catalogueName,
                                                                 const wchar_t* boxDescription,
                                                                 bool keywords) {
  std::vector<PinDescription> inputs{{L"Network", L"net", NETWORK}};
  if (keywords) inputs.push_back({L"Keywords", L"net", NETWORK});
  return {type,
          create,
          HandlerKind::ALGORITHM,
          catalogueName,
          L"",
          boxDescription,
          DefinitionPanel::BLANK,
          {},
          inputs,
          {{L"Link hierarchy", L"hie", LINK_HIERARCHY}, {L"Dissimilarity vector", L"d_vec", VECTORDOUBLE}}};
}

void ZarnLinkClusteringHandler::compute() {
  const Network& network = inputObject<Network>(*this, 0);
  const int lines = network.lineCount;
  auto hierarchy = std::make_unique<LinkHierarchy>(lines);
  auto dissimilarities = std::make_unique<VectorDouble>(lines - 1);
  cluster(network, *hierarchy, *dissimilarities);
  publish(hierarchy.release(), outputs[0]);
  publish(dissimilarities.release(), outputs[1]);
}
