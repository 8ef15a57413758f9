#include "handlers/HandlerRegistry.h"

#include "framework/ZarnHandlerType.h"
#include "handlers/placeholders/DFS.h"
#include "handlers/placeholders/Dijkstra.h"
#include "handlers/placeholders/FindCores.h"
#include "handlers/placeholders/HierarchicalDecomposition.h"
#include "handlers/placeholders/NetworkMultiplication.h"
#include "handlers/placeholders/SCCs.h"
#include "handlers/placeholders/VF2.h"

// One row per handler class, in type order; a type without a row throws
// "Unknown ID!". Add the class's row and include when it lands.
const HandlerFactory& handlerRegistry() {
  static const HandlerFactory registry{
      {HT_DFS, &HandlerFactory::create<DFS>},
      {HT_DIJKSTRA, &HandlerFactory::create<Dijkstra>},
      {HT_FIND_CORES, &HandlerFactory::create<FindCores>},
      {HT_HIERARCHICAL_DECOMPOSITION, &HandlerFactory::create<HierarchicalDecomposition>},
      {HT_NETWORK_MULTIPLICATION, &HandlerFactory::create<NetworkMultiplication>},
      {HT_SCCS, &HandlerFactory::create<SCCs>},
      {HT_VF2, &HandlerFactory::create<VF2>},
  };
  return registry;
}
