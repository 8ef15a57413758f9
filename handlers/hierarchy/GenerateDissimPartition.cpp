/*
 * Wraps DissimilarityCut as a handler. It takes a hierarchy tree, one dissimilarity per merge and
 * a threshold, checks that the tree and the vector agree in size, cuts the tree, and publishes the
 * partition and the number of clusters.
 */
#include "handlers/hierarchy/GenerateDissimPartition.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "handlers/hierarchy/engine/DissimilarityCut.h"
#include "model/HierarchyTree.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"

const HandlerDescription& GenerateDissimPartition::describe() {
  // compute reads the inputs by position in the order listed here: tree is 0, dissim is 1 and
  // tresh is 2. It writes the outputs the same way: partit is 0 and num is 1.
  static const HandlerDescription description{
      HT_GENERATE_DISSIM_PARTITION,
      &createHandlerOf<GenerateDissimPartition>,
      HandlerKind::ALGORITHM,
      L"Generate Dissim Partition",
      L"",
      L"Calc dissimilarity partition",
      DefinitionPanel::BLANK,
      {},
      {{L"Hierarchy tree", L"tree", HIERARCHY_TREE},
       {L"Dissimilarity vector", L"dissim", VECTORDOUBLE},
       {L"Treshold value", L"tresh", DOUBLE}},
      {{L"Partition", L"partit", PARTITION}, {L"Number of clusters", L"num", INTEGER}}};
  return description;
}

GenerateDissimPartition::GenerateDissimPartition(ExecutionManagerInterface* owner,
                                                 std::unique_ptr<HandlerContext> context, int x, int y)
    : Algorithm(describe(), owner, std::move(context), x, y) {}

void GenerateDissimPartition::compute() {
  const HierarchyTree& tree = inputObject<HierarchyTree>(*this, 0);
  const VectorDouble& dissimilarities = inputObject<VectorDouble>(*this, 1);
  // A tree with n leaves has n-1 merges, each with one dissimilarity. For example, 5 leaves need 4
  // entries, and a tree of 4 leaves with 4 entries throws before any cut is made.
  if (tree.leafCount() != dissimilarities.size() + 1)
    throw ZarnException(
        formatText("The hierarchy tree has %d leaves and the dissimilarity vector %d "
                   "entries; a cut needs one entry per merge (leaves - 1)",
                   tree.leafCount(), dissimilarities.size()));
  log(L"Generating dissimilarity partition...\n");
  DissimilarityCut dissimilarityCut(tree, dissimilarities);
  // The threshold input is read only after the size check has passed; the partition's ownership
  // passes to publish as a raw pointer.
  auto partition = dissimilarityCut.cut(inputObject<SimpleDouble>(*this, 2).value);
  publish(partition.release(), outputs[0]);
  publish(new SimpleInt(dissimilarityCut.clusterCount()), outputs[1]);
}
