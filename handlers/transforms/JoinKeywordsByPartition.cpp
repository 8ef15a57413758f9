/*
 * Plugs the keyword join into the sliced-transform framework: it takes a network, a keyword
 * network and a link partition, in that order, and produces a joined network and an integer colour
 * vector.
 */
#include "handlers/transforms/JoinKeywordsByPartition.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "handlers/transforms/engine/KeywordClusterJoinWork.h"

const HandlerDescription& JoinKeywordsByPartition::describe() {
  // Input order matters, because beginTransform reads the inputs by index 0, 1 and 2; reordering
  // this list would hand the wrong objects to the join.
  static const HandlerDescription description{HT_JOIN_KEYWORDS_BY_PARTITION,
                                              &createHandlerOf<JoinKeywordsByPartition>,
                                              HandlerKind::CONVERSION,
                                              L"Join Keywords by partition",
                                              L"",
                                              L"",
                                              DefinitionPanel::BLANK,
                                              {},
                                              {{L"Network", L"net", ObjectType::NETWORK},
                                               {L"Keywords", L"kNet", ObjectType::NETWORK},
                                               {L"Link partition", L"clu", ObjectType::PARTITION}},
                                              {{L"Joined keywords", L"jnet", ObjectType::NETWORK},
                                               {L"Output color vector", L"col_vec", ObjectType::VECTORINT}}};
  return description;
}

JoinKeywordsByPartition::JoinKeywordsByPartition(ExecutionManagerInterface* owner,
                                                 std::unique_ptr<HandlerContext> context, int x, int y)
    : SlicedTransform(describe(), owner, std::move(context), x, y) {}

SlicedTransform::Transform JoinKeywordsByPartition::beginTransform() {
  // Each input is fetched by pin index and typed to match the pin list: 0 and 1 as networks, 2 as
  // the partition.
  return transformOf(
      std::make_unique<KeywordClusterJoinWork>(inputObject<Network>(*this, 0), inputObject<Network>(*this, 1),
                                               inputObject<Partition>(*this, 2)),
      [this](KeywordClusterJoinWork& join) {
        // Both results are published, the network to output 0 and the colours to output 1, each
        // taken from the work object.
        publish(join.takeNetwork().release(), outputs[0]);
        publish(join.takeColors().release(), outputs[1]);
      });
}
