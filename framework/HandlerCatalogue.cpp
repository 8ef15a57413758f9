#include "framework/HandlerCatalogue.h"

#include "framework/ZarnHandlerType.h"

const GroupMenuCommand kGroupMenuCommands[HandlerCatalogue::kGroupCount] = {
    {1035, 0, L"Input / Output"}, {1036, 3, L"User Parameters"}, {1037, 1, L"Miscellaneous"},
    {1038, 2, L"Process"},        {1039, 4, L"View / Edit"},
};

HandlerCatalogue::HandlerCatalogue() {
  for (int g = 0; g < kGroupCount; ++g) groups_[g] = std::make_unique<CatalogueNode>();
}

const std::wstring& HandlerCatalogue::displayName(int type) { return displayNames_[type]; }

CatalogueNode& HandlerCatalogue::folder(CatalogueNode& parent, const std::wstring& name,
                                        const std::wstring& description) {
  parent.children.push_back(std::make_unique<CatalogueNode>());
  CatalogueNode& node = *parent.children.back();
  node.name = name;
  node.description = description;
  return node;
}

void HandlerCatalogue::leaf(CatalogueNode& parent, const std::wstring& name, int type,
                            const std::wstring& description) {
  CatalogueNode& node = folder(parent, name, description);
  node.type = type;
  displayNames_[type] = name;
}

namespace {

void buildGroup0(HandlerCatalogue& c) {
  CatalogueNode& g = c.groupRoot(0);
  c.leaf(g, L"Structure loader", HT_STRUCTURE_LOADER,
         L"Handler which enables you to load any saved structure from a memory device.");
  c.leaf(g, L"User defined vector", HT_USER_DEFINED_VECTOR);
  c.leaf(g, L"Structure saver", HT_STRUCTURE_SAVER,
         L"Handler which saves any structure to a memory device.");
  c.leaf(g, L"Generate random network", HT_GENERATE_RANDOM_NETWORK, L"Generates random network");
}

void buildGroup2(HandlerCatalogue& c) {
  CatalogueNode& g = c.groupRoot(2);
  c.leaf(g, L"Partition -> Color Vector", HT_PARTITION_TO_COLOR_VEC,
         L"Handler which converts partition to a vector of fixed colors.");
  c.leaf(g, L"Reorder hierarchy", HT_REORDER_HIERARCHY,
         L"Handler which performs DFS to reorder hierarchy tree nodes the way that branches of tree "
         L"will not intersect.");
  c.leaf(g, L"Hierarchy -> Tree", HT_HIERARCHY_TO_TREE, L"Handler which converts hierarchy into tree.");
  c.leaf(g, L"Hierarchy -> TreeNode", HT_HIERARCHY_TO_TREE_NODE,
         L"Handler which converts hierarchy into tree node.");
  c.leaf(g, L"Generate line names", HT_LINE_LABELS_FROM_ENDINGS,
         L"Generates line labels from their vertex ending labels");
  c.leaf(g, L"Select Cluster(s) from partition", HT_SELECT_CLUSTERS_FROM_PARTITION);
  c.leaf(g, L"Join Keywords by partition", HT_JOIN_KEYWORDS_BY_PARTITION);
  c.leaf(g, L"Generate Author x Cluster network", HT_GEN_AUTHOR_CLUSTER);
  c.leaf(g, L"Generate Partition Density Metric", HT_PARTITION_DENSITY_METRIC);
  c.leaf(g, L"Sort Vector", HT_SORT_VECTOR);
}

void buildNetworkFolder(HandlerCatalogue& c, CatalogueNode& parent) {
  CatalogueNode& network = c.folder(parent, L"Network", L"Network operations");
  CatalogueNode& transform = c.folder(network, L"Transform", L"Network transform");
  CatalogueNode& transpose = c.folder(transform, L"Transpose", L"Network transposition");
  c.leaf(transpose, L"1-Mode", HT_VF2, L"1-Mode transposition");
  c.leaf(transpose, L"2-Mode", HT_VF2, L"2-Mode transposition");
  CatalogueNode& remove = c.folder(transform, L"Remove", L"Remove elements from network");
  c.leaf(remove, L"Remove lines", HT_REMOVE_FROM_NETWORK);
  for (const wchar_t* name :
       {L"Selected Vertices", L"Lines with Value", L"All Arcs from each Vertex except", L"Triangle"})
    c.leaf(remove, name, HT_VF2);
  c.leaf(transform, L"Extract from network", HT_EXTRACT_FROM_NETWORK);
  CatalogueNode& add = c.folder(transform, L"Add", L"Add elements to network");
  for (const wchar_t* name : {L"Vertices", L"Source and Sink", L"Default Vertex Labels",
                              L"Vertex Labels from File", L"Line Labels as Line Values", L"Sibling Edges"})
    c.leaf(add, name, HT_VF2);
  c.folder(transform, L"Edges to Arcs", L"Convert edges to acs");
  c.folder(transform, L"Arcs to Edges", L"Convert acs to edges");
  CatalogueNode& values = c.folder(transform, L"Line values", L"Alter line values");
  c.leaf(values, L"Recode by Intervals", HT_VF2);
  c.leaf(values, L"Use Expression", HT_VF2);
  CatalogueNode& reduction = c.folder(transform, L"Reduction", L"Reduce network");
  for (const wchar_t* name : {L"By Degree", L"Hierarchy", L"Subdivisions", L"1-Mode to 2-Mode",
                              L"2-Mode to 1-Mode", L"Multiple relations"})
    c.leaf(reduction, name, HT_VF2);
  c.leaf(reduction, L"Sort Lines", HT_SORT_LINES, L"Alter line order");
  c.folder(network, L"Random Network", L"Generate Random Network");
  for (const wchar_t* name : {L"Partitions", L"Components", L"Hierarchical Decomposition", L"Numbering",
                              L"Citation Weights", L"k-Neighbours", L"Paths between two vertices"})
    c.folder(network, name);
  c.leaf(network, L"Critical Path Method", HT_DFS, L"CPM");
  for (const wchar_t* name : {L"Maximum Flow", L"Vector", L"Count"}) c.folder(network, name);
}

void buildGroup1(HandlerCatalogue& c) {
  CatalogueNode& g = c.groupRoot(1);
  CatalogueNode& unordered = c.folder(g, L"Unordered");
  c.leaf(unordered, L"DFS", HT_DFS, L"Depth first search.");
  c.leaf(unordered, L"Dijkstra", HT_DIJKSTRA, L"Dijkstra's algorithm.");
  c.leaf(unordered, L"Find Cores", HT_FIND_CORES);
  c.leaf(unordered, L"Generate Dissim Partition", HT_GENERATE_DISSIM_PARTITION);
  c.leaf(unordered, L"Hierarchical Decomposition", HT_HIERARCHICAL_DECOMPOSITION);
  c.leaf(unordered, L"Link Clustering Trivial", HT_LINK_CLUSTERING_TRIVIAL);
  c.leaf(unordered, L"Link Clustering Keywords", HT_LINK_CLUSTERING_KW);
  c.leaf(unordered, L"Link Clustering Keys", HT_LINK_CLUSTERING_KEY);
  c.leaf(unordered, L"Link Clustering Rerezav", HT_LINK_CLUSTERING_REREZAV);
  c.leaf(unordered, L"Network Multiplication", HT_NETWORK_MULTIPLICATION);
  c.leaf(unordered, L"SCCs", HT_SCCS);
  c.leaf(unordered, L"Spring Embedder", HT_SPRING_EMBEDDER);
  c.leaf(unordered, L"VF2", HT_VF2);
  c.leaf(unordered, L"Reorder structure", HT_REORDER);
  c.leaf(unordered, L"Shrink network by partition", HT_SHRINK_NETWORK_BY_PARTITION);
  buildNetworkFolder(c, g);
  c.folder(g, L"Networks", L"Multiple Network operations");
  CatalogueNode& partition = c.folder(g, L"Partition", L"Operations on Partition");
  c.leaf(partition, L"Degree Partition", HT_DEGREE_PARTITION);
}

void buildGroup3(HandlerCatalogue& c) {
  CatalogueNode& g = c.groupRoot(3);
  c.leaf(g, L"Slider parameter (double)", HT_DOUBLE_SLIDER_PARAMETER);
  c.leaf(g, L"Value Selector parameter", HT_SELECT_VALUE);
}

void buildGroup4(HandlerCatalogue& c) {
  CatalogueNode& g = c.groupRoot(4);
  c.leaf(g, L"Network Viewer / Editor", HT_NETWORK_EDITOR);
  c.leaf(g, L"Hierarchy viewer (dendrogram)", HT_TREE_VIEW);
  c.leaf(g, L"Hierarchy viewer (complex view)", HT_HIERARCHY_VIEW);
}

}  // namespace

HandlerCatalogue buildCatalogue() {
  HandlerCatalogue catalogue;
  buildGroup0(catalogue);
  buildGroup2(catalogue);
  buildGroup1(catalogue);
  buildGroup3(catalogue);
  buildGroup4(catalogue);
  return catalogue;
}
