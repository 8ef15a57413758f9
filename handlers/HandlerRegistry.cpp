/*
 * Collects the static description of each handler class into one HandlerFactory. The factory is
 * built on the first call and shared after that. Each description holds the handler's type id, a
 * creator function and its pins, which lets the factory make a handler of any listed type. Adding
 * a handler class means adding both its header include and its describe() entry here.
 */
#include "handlers/HandlerRegistry.h"

#include "handlers/hierarchy/GenerateDissimPartition.h"
#include "handlers/hierarchy/SelectClustersFromPartition.h"
#include "handlers/hierarchy/ZarnHierarchyToTree.h"
#include "handlers/hierarchy/ZarnHierarchyToTreeNode.h"
#include "handlers/hierarchy/ZarnHierarchyView.h"
#include "handlers/hierarchy/ZarnPartitionDensityMetric.h"
#include "handlers/hierarchy/ZarnPartitionToColorVec.h"
#include "handlers/hierarchy/ZarnReorder.h"
#include "handlers/hierarchy/ZarnReorderHierarchy.h"
#include "handlers/hierarchy/ZarnTreeView.h"
#include "handlers/layout/SpringEmbedder.h"
#include "handlers/linkclustering/ZarnLinkClusteringKW.h"
#include "handlers/linkclustering/ZarnLinkClusteringKey.h"
#include "handlers/linkclustering/ZarnLinkClusteringRerezav.h"
#include "handlers/linkclustering/ZarnLinkClusteringTrivial.h"
#include "handlers/parameters/GenerateRandomNetwork.h"
#include "handlers/parameters/ZarnDoubleSliderParameter.h"
#include "handlers/parameters/ZarnSelectValue.h"
#include "handlers/parameters/ZarnSortVector.h"
#include "handlers/parameters/ZarnUserDefinedVector.h"
#include "handlers/placeholders/DFS.h"
#include "handlers/placeholders/Dijkstra.h"
#include "handlers/placeholders/FindCores.h"
#include "handlers/placeholders/HierarchicalDecomposition.h"
#include "handlers/placeholders/NetworkMultiplication.h"
#include "handlers/placeholders/SCCs.h"
#include "handlers/placeholders/VF2.h"
#include "handlers/structure/ZarnStructureLoader.h"
#include "handlers/structure/ZarnStructureSaver.h"
#include "handlers/transforms/GenAuthorCluster.h"
#include "handlers/transforms/JoinKeywordsByPartition.h"
#include "handlers/transforms/RemoveFromNetwork.h"
#include "handlers/transforms/SortLines.h"
#include "handlers/transforms/ZarnExtractFromNetwork.h"
#include "handlers/transforms/ZarnLineLabelsFromEndings.h"
#include "handlers/transforms/ZarnShrinkNetworkByPartition.h"
#include "handlers/view/ZarnNetworkEditor.h"

// The description of every handler class, in type order; a type without one
// throws "Unknown ID!". Add the class's description and include when it lands.
const HandlerFactory& handlerRegistry() {
  // This is a function-local static, so it is built once on the first call and its initialisation
  // is thread-safe under C++11. It lives until the program exits. Each element is the address of
  // what a describe() call returns, and each describe() result is itself a function-local static,
  // so these pointers stay valid for as long as the registry does. The factory receives the
  // descriptions in the order they are listed here.
  static const HandlerFactory registry({
      &DFS::describe(),
      &Dijkstra::describe(),
      &FindCores::describe(),
      &GenerateDissimPartition::describe(),
      &HierarchicalDecomposition::describe(),
      &ZarnLinkClusteringKW::describe(),
      &ZarnLinkClusteringTrivial::describe(),
      &ZarnLinkClusteringRerezav::describe(),
      &NetworkMultiplication::describe(),
      &SpringEmbedder::describe(),
      &SCCs::describe(),
      &VF2::describe(),
      &ZarnNetworkEditor::describe(),
      &ZarnDoubleSliderParameter::describe(),
      &ZarnStructureLoader::describe(),
      &ZarnStructureSaver::describe(),
      &GenerateRandomNetwork::describe(),
      &ZarnPartitionToColorVec::describe(),
      &ZarnReorderHierarchy::describe(),
      &ZarnHierarchyToTree::describe(),
      &ZarnTreeView::describe(),
      &ZarnLineLabelsFromEndings::describe(),
      &SelectClustersFromPartition::describe(),
      &ZarnUserDefinedVector::describe(),
      &ZarnPartitionDensityMetric::describe(),
      &JoinKeywordsByPartition::describe(),
      &GenAuthorCluster::describe(),
      &ZarnSelectValue::describe(),
      &ZarnSortVector::describe(),
      &RemoveFromNetwork::describe(),
      &ZarnExtractFromNetwork::describe(),
      &ZarnReorder::describe(),
      &ZarnShrinkNetworkByPartition::describe(),
      &ZarnLinkClusteringKey::describe(),
      &SortLines::describe(),
      &ZarnHierarchyView::describe(),
      &ZarnHierarchyToTreeNode::describe(),
  });
  // Every call returns the same factory object.
  return registry;
}
