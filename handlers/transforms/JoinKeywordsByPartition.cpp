#include "handlers/transforms/JoinKeywordsByPartition.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "handlers/transforms/engine/KeywordClusterJoin.h"

const HandlerDescription& JoinKeywordsByPartition::describe() {
  static const HandlerDescription description{
      HT_JOIN_KEYWORDS_BY_PARTITION,
      &createHandlerOf<JoinKeywordsByPartition>,
      HandlerKind::CONVERSION,
      L"Join Keywords by partition",
      L"",
      L"",
      DefinitionPanel::BLANK,
      {},
      {{L"Network", L"net", NETWORK},
       {L"Keywords", L"kNet", NETWORK},
       {L"Link partition", L"clu", PARTITION}},
      {{L"Joined keywords", L"jnet", NETWORK}, {L"Output color vector", L"col_vec", VECTORINT}}};
  return description;
}

JoinKeywordsByPartition::JoinKeywordsByPartition(ExecutionManagerInterface* owner,
                                                 std::unique_ptr<HandlerContext> context, int x, int y)
    : Algorithm(describe(), owner, std::move(context), x, y) {}

void JoinKeywordsByPartition::compute() {
  KeywordClusterJoin join(inputObject<Network>(*this, 0), inputObject<Network>(*this, 1),
                          inputObject<Partition>(*this, 2));
  publish(join.network.release(), outputs[0]);
  publish(join.colors.release(), outputs[1]);
}
