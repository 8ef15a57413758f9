#include "handlers/HandlerRegistry.h"

#include "framework/ZarnHandlerType.h"
#include "handlers/hierarchy/GenerateDissimPartition.h"
#include "handlers/hierarchy/SelectClustersFromPartition.h"
#include "handlers/hierarchy/ZarnHierarchyToTree.h"
#include "handlers/hierarchy/ZarnHierarchyToTreeNode.h"
#include "handlers/hierarchy/ZarnPartitionDensityMetric.h"
#include "handlers/hierarchy/ZarnPartitionToColorVec.h"
#include "handlers/hierarchy/ZarnReorder.h"
#include "handlers/hierarchy/ZarnReorderHierarchy.h"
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

// One row per handler class, in type order; a type without a row throws
// "Unknown ID!". Add the class's row and include when it lands.
const HandlerFactory& handlerRegistry() {
  static const HandlerFactory registry{
      {HT_DFS, &HandlerFactory::create<DFS>},
      {HT_DIJKSTRA, &HandlerFactory::create<Dijkstra>},
      {HT_FIND_CORES, &HandlerFactory::create<FindCores>},
      {HT_GENERATE_DISSIM_PARTITION, &HandlerFactory::create<GenerateDissimPartition>},
      {HT_HIERARCHICAL_DECOMPOSITION, &HandlerFactory::create<HierarchicalDecomposition>},
      {HT_LINK_CLUSTERING_KW, &HandlerFactory::create<ZarnLinkClusteringKW>},
      {HT_LINK_CLUSTERING_TRIVIAL, &HandlerFactory::create<ZarnLinkClusteringTrivial>},
      {HT_LINK_CLUSTERING_REREZAV, &HandlerFactory::create<ZarnLinkClusteringRerezav>},
      {HT_NETWORK_MULTIPLICATION, &HandlerFactory::create<NetworkMultiplication>},
      {HT_SPRING_EMBEDDER, &HandlerFactory::create<SpringEmbedder>},
      {HT_SCCS, &HandlerFactory::create<SCCs>},
      {HT_VF2, &HandlerFactory::create<VF2>},
      {HT_DOUBLE_SLIDER_PARAMETER, &HandlerFactory::create<ZarnDoubleSliderParameter>},
      {HT_STRUCTURE_LOADER, &HandlerFactory::create<ZarnStructureLoader>},
      {HT_STRUCTURE_SAVER, &HandlerFactory::create<ZarnStructureSaver>},
      {HT_GENERATE_RANDOM_NETWORK, &HandlerFactory::create<GenerateRandomNetwork>},
      {HT_PARTITION_TO_COLOR_VEC, &HandlerFactory::create<ZarnPartitionToColorVec>},
      {HT_REORDER_HIERARCHY, &HandlerFactory::create<ZarnReorderHierarchy>},
      {HT_HIERARCHY_TO_TREE, &HandlerFactory::create<ZarnHierarchyToTree>},
      {HT_LINE_LABELS_FROM_ENDINGS, &HandlerFactory::create<ZarnLineLabelsFromEndings>},
      {HT_SELECT_CLUSTERS_FROM_PARTITION, &HandlerFactory::create<SelectClustersFromPartition>},
      {HT_USER_DEFINED_VECTOR, &HandlerFactory::create<ZarnUserDefinedVector>},
      {HT_PARTITION_DENSITY_METRIC, &HandlerFactory::create<ZarnPartitionDensityMetric>},
      {HT_JOIN_KEYWORDS_BY_PARTITION, &HandlerFactory::create<JoinKeywordsByPartition>},
      {HT_GEN_AUTHOR_CLUSTER, &HandlerFactory::create<GenAuthorCluster>},
      {HT_SELECT_VALUE, &HandlerFactory::create<ZarnSelectValue>},
      {HT_SORT_VECTOR, &HandlerFactory::create<ZarnSortVector>},
      {HT_REMOVE_FROM_NETWORK, &HandlerFactory::create<RemoveFromNetwork>},
      {HT_EXTRACT_FROM_NETWORK, &HandlerFactory::create<ZarnExtractFromNetwork>},
      {HT_REORDER, &HandlerFactory::create<ZarnReorder>},
      {HT_SHRINK_NETWORK_BY_PARTITION, &HandlerFactory::create<ZarnShrinkNetworkByPartition>},
      {HT_LINK_CLUSTERING_KEY, &HandlerFactory::create<ZarnLinkClusteringKey>},
      {HT_SORT_LINES, &HandlerFactory::create<SortLines>},
      {HT_HIERARCHY_TO_TREE_NODE, &HandlerFactory::create<ZarnHierarchyToTreeNode>},
  };
  return registry;
}
