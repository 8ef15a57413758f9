#include "handlers/transforms/JoinKeywordsByPartition.h"

#include "framework/ZarnHandlerType.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"
#include "handlers/transforms/engine/KeywordClusterJoin.h"

JoinKeywordsByPartition::JoinKeywordsByPartition(ExecutionManagerInterface* owner,
                                                 std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(owner, 2, HT_JOIN_KEYWORDS_BY_PARTITION, x, y, std::move(context)) {
  inputs.append(3);
  outputs.append(2);
  declarePin(inputs[0], L"Network", L"net", NETWORK);
  declarePin(inputs[1], L"Keywords", L"kNet", NETWORK);
  declarePin(inputs[2], L"Link partition", L"clu", PARTITION);
  declarePin(outputs[0], L"Joined keywords", L"jnet", NETWORK);
  declarePin(outputs[1], L"Output color vector", L"col_vec", VECTORINT);
}

void JoinKeywordsByPartition::execute() {
  if (!inputsReady(inputs)) return;
  if (outputs[0].obsolete) {
    reportingFailure(*this, [this] {
      KeywordClusterJoin join(inputObject<Network>(*this, 0), inputObject<Network>(*this, 1),
                              inputObject<Partition>(*this, 2));
      publish(join.network.release(), outputs[0]);
      publish(join.colors.release(), outputs[1]);
    });
  }
  reportDone();
}
