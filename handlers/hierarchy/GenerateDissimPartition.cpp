#include "handlers/hierarchy/GenerateDissimPartition.h"

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/FailureReport.h"
#include "handlers/HandlerInputs.h"
#include "handlers/PinDeclaration.h"
#include "handlers/hierarchy/engine/DissimilarityCut.h"
#include "model/HierarchyTree.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"

GenerateDissimPartition::GenerateDissimPartition(ExecutionManagerInterface* owner,
                                                 std::unique_ptr<HandlerContext> context, int x, int y)
    : Algorithm(owner, HT_GENERATE_DISSIM_PARTITION, L"Calc dissimilarity partition", std::move(context), x,
                y) {
  inputs.append(3);
  outputs.append(2);
  declarePin(inputs[0], L"Hierarchy tree", L"tree", HIERARCHY_TREE);
  declarePin(inputs[1], L"Dissimilarity vector", L"dissim", VECTORDOUBLE);
  declarePin(inputs[2], L"Treshold value", L"tresh", DOUBLE);
  declarePin(outputs[0], L"Partition", L"partit", PARTITION);
  declarePin(outputs[1], L"Number of clusters", L"num", INTEGER);
}

void GenerateDissimPartition::run() {
  if (outputs[0].obsolete || outputs[1].obsolete) {
    reportingFailure(*this, [this] {
      const HierarchyTree& tree = inputObject<HierarchyTree>(*this, 0);
      const VectorDouble& dissimilarities = inputObject<VectorDouble>(*this, 1);
      if (tree.leafCount() != dissimilarities.size() + 1)
        throw ZarnException(
            formatText("The hierarchy tree has %d leaves and the dissimilarity vector %d "
                       "entries; a cut needs one entry per merge (leaves - 1)",
                       tree.leafCount(), dissimilarities.size()));
      log(L"Generating dissimilarity partition...\n");
      DissimilarityCut dissimilarityCut(tree, dissimilarities);
      auto partition = dissimilarityCut.cut(inputObject<SimpleDouble>(*this, 2).value);
      publish(partition.release(), outputs[0]);
      publish(new SimpleInt(dissimilarityCut.clusterCount()), outputs[1]);
    });
  }
  reportDone();
}
