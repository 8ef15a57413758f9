#include "handlers/linkclustering/ZarnLinkClusteringHandler.h"

#include "framework/PinOperations.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"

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

void ZarnLinkClusteringHandler::run() {
  if (outputs[0].obsolete || outputs[1].obsolete) {
    reportingFailure(*this, [this] {
      const Network& network = inputObject<Network>(*this, 0);
      const int lines = network.lineCount;
      auto hierarchy = std::make_unique<LinkHierarchy>(lines);
      auto dissimilarities = std::make_unique<VectorDouble>(lines - 1);
      cluster(network, *hierarchy, *dissimilarities);
      publish(hierarchy.release(), outputs[0]);
      publish(dissimilarities.release(), outputs[1]);
    });
  }
  reportDone();
}
