/*
 * Builds the handler catalogue as five group trees of folders and leaves, where a leaf ties a name
 * to a handler type and records that name as the type's display name. CatalogueBuilder pairs the
 * catalogue with the factory, so described leaves take their name and description from the type's
 * HandlerDescription, and listing a type without one throws. A later leaf of the same type
 * overwrites the display name, so for a type listed twice the build order decides its name. The
 * groups are built in the order 0, 2, 1, 3, 4.
 */
#include "framework/HandlerCatalogue.h"

#include <stdexcept>

#include "framework/HandlerFactory.h"
#include "framework/ZarnHandlerType.h"

// Five entries, one per group; their second fields, 0, 3, 1, 2 and 4, are not in array order.
const GroupMenuCommand kGroupMenuCommands[HandlerCatalogue::kGroupCount] = {
    {1035, 0, L"Input / Output"}, {1036, 3, L"User Parameters"}, {1037, 1, L"Miscellaneous"},
    {1038, 2, L"Process"},        {1039, 4, L"View / Edit"},
};

HandlerCatalogue::HandlerCatalogue() {
  // Every group root is created up front, so a group that no build function fills still has an
  // empty root.
  for (int g = 0; g < kGroupCount; ++g) groups_[g] = std::make_unique<CatalogueNode>();
}

const std::wstring& HandlerCatalogue::displayName(int type) { return displayNames_[type]; }

CatalogueNode& HandlerCatalogue::folder(CatalogueNode& parent, const std::wstring& name,
                                        const std::wstring& description) {
  // Children keep the order they are added in; each is held by a unique_ptr, so the returned
  // reference stays valid when later siblings are pushed.
  parent.children.push_back(std::make_unique<CatalogueNode>());
  CatalogueNode& node = *parent.children.back();
  node.name = name;
  node.description = description;
  return node;
}

void HandlerCatalogue::leaf(CatalogueNode& parent, const std::wstring& name, int type,
                            const std::wstring& description) {
  // A leaf is a folder node with a type set; its name replaces any display name an earlier leaf
  // gave the same type.
  CatalogueNode& node = folder(parent, name, description);
  node.type = type;
  displayNames_[type] = name;
}

namespace {

// Adds the leaves of menu tables: types with a class by their descriptions.
class CatalogueBuilder {
 public:
  CatalogueBuilder(HandlerCatalogue& catalogue, const HandlerFactory& factory)
      : catalogue(catalogue), factory_(factory) {}

  // The leaf of a type with a class, named and described by its description.
  void described(CatalogueNode& parent, int type) {
    const HandlerDescription* description = factory_.description(type);
    // The catalogue may list only types the factory can create; one without a class stops the
    // whole build with a logic_error.
    if (!description)
      throw std::logic_error("catalogue lists a type without a class: " + std::to_string(type));
    catalogue.leaf(parent, description->catalogueName, type, description->catalogueDescription);
  }
  CatalogueNode& folder(CatalogueNode& parent, const std::wstring& name,
                        const std::wstring& description = L"") {
    return catalogue.folder(parent, name, description);
  }
  void leaf(CatalogueNode& parent, const std::wstring& name, int type,
            const std::wstring& description = L"") {
    catalogue.leaf(parent, name, type, description);
  }
  CatalogueNode& groupRoot(int number) { return catalogue.groupRoot(number); }

  HandlerCatalogue& catalogue;

 private:
  const HandlerFactory& factory_;
};

void buildGroup0(CatalogueBuilder& c) {
  CatalogueNode& g = c.groupRoot(0);
  c.described(g, HT_STRUCTURE_LOADER);
  c.described(g, HT_USER_DEFINED_VECTOR);
  c.described(g, HT_STRUCTURE_SAVER);
  c.described(g, HT_GENERATE_RANDOM_NETWORK);
}

void buildGroup2(CatalogueBuilder& c) {
  CatalogueNode& g = c.groupRoot(2);
  c.described(g, HT_PARTITION_TO_COLOR_VEC);
  c.described(g, HT_REORDER_HIERARCHY);
  c.described(g, HT_HIERARCHY_TO_TREE);
  c.described(g, HT_HIERARCHY_TO_TREE_NODE);
  c.described(g, HT_LINE_LABELS_FROM_ENDINGS);
  c.described(g, HT_SELECT_CLUSTERS_FROM_PARTITION);
  c.described(g, HT_JOIN_KEYWORDS_BY_PARTITION);
  c.described(g, HT_GEN_AUTHOR_CLUSTER);
  c.described(g, HT_PARTITION_DENSITY_METRIC);
  c.described(g, HT_SORT_VECTOR);
}

void buildNetworkFolder(CatalogueBuilder& c, CatalogueNode& parent) {
  CatalogueNode& network = c.folder(parent, L"Network", L"Network operations");
  CatalogueNode& transform = c.folder(network, L"Transform", L"Network transform");
  CatalogueNode& transpose = c.folder(transform, L"Transpose", L"Network transposition");
  // Many differently named leaves here share HT_VF2; each one overwrites that type's display name
  // in turn.
  c.leaf(transpose, L"1-Mode", HT_VF2, L"1-Mode transposition");
  c.leaf(transpose, L"2-Mode", HT_VF2, L"2-Mode transposition");
  CatalogueNode& remove = c.folder(transform, L"Remove", L"Remove elements from network");
  c.described(remove, HT_REMOVE_FROM_NETWORK);
  for (const wchar_t* name :
       {L"Selected Vertices", L"Lines with Value", L"All Arcs from each Vertex except", L"Triangle"})
    c.leaf(remove, name, HT_VF2);
  c.described(transform, HT_EXTRACT_FROM_NETWORK);
  CatalogueNode& add = c.folder(transform, L"Add", L"Add elements to network");
  for (const wchar_t* name : {L"Vertices", L"Source and Sink", L"Default Vertex Labels",
                              L"Vertex Labels from File", L"Line Labels as Line Values", L"Sibling Edges"})
    c.leaf(add, name, HT_VF2);
  // These folders, and the plain ones added further down, get no leaves, so they stay empty.
  c.folder(transform, L"Edges to Arcs", L"Convert edges to acs");
  c.folder(transform, L"Arcs to Edges", L"Convert acs to edges");
  CatalogueNode& values = c.folder(transform, L"Line values", L"Alter line values");
  c.leaf(values, L"Recode by Intervals", HT_VF2);
  c.leaf(values, L"Use Expression", HT_VF2);
  CatalogueNode& reduction = c.folder(transform, L"Reduction", L"Reduce network");
  for (const wchar_t* name : {L"By Degree", L"Hierarchy", L"Subdivisions", L"1-Mode to 2-Mode",
                              L"2-Mode to 1-Mode", L"Multiple relations"})
    c.leaf(reduction, name, HT_VF2);
  c.described(reduction, HT_SORT_LINES);
  c.folder(network, L"Random Network", L"Generate Random Network");
  for (const wchar_t* name : {L"Partitions", L"Components", L"Hierarchical Decomposition", L"Numbering",
                              L"Citation Weights", L"k-Neighbours", L"Paths between two vertices"})
    c.folder(network, name);
  c.leaf(network, L"Critical Path Method", HT_DFS, L"CPM");
  for (const wchar_t* name : {L"Maximum Flow", L"Vector", L"Count"}) c.folder(network, name);
}

void buildGroup1(CatalogueBuilder& c) {
  CatalogueNode& g = c.groupRoot(1);
  CatalogueNode& unordered = c.folder(g, L"Unordered");
  c.described(unordered, HT_DFS);
  c.described(unordered, HT_DIJKSTRA);
  c.described(unordered, HT_FIND_CORES);
  c.described(unordered, HT_GENERATE_DISSIM_PARTITION);
  c.described(unordered, HT_HIERARCHICAL_DECOMPOSITION);
  c.described(unordered, HT_LINK_CLUSTERING_TRIVIAL);
  c.described(unordered, HT_LINK_CLUSTERING_KW);
  c.described(unordered, HT_LINK_CLUSTERING_KEY);
  c.described(unordered, HT_LINK_CLUSTERING_REREZAV);
  c.described(unordered, HT_NETWORK_MULTIPLICATION);
  c.described(unordered, HT_SCCS);
  c.described(unordered, HT_SPRING_EMBEDDER);
  c.described(unordered, HT_VF2);
  c.described(unordered, HT_REORDER);
  c.described(unordered, HT_SHRINK_NETWORK_BY_PARTITION);
  // Runs after the unordered folder, so its leaves replace the described display names of HT_VF2
  // and HT_DFS: HT_DFS ends as "Critical Path Method", and HT_VF2 ends as "Multiple relations",
  // the last VF2 leaf added.
  buildNetworkFolder(c, g);
  c.folder(g, L"Networks", L"Multiple Network operations");
  CatalogueNode& partition = c.folder(g, L"Partition", L"Operations on Partition");
  // A plain leaf does not consult the factory, so this type is listed even without a
  // HandlerDescription, unlike a described leaf.
  c.leaf(partition, L"Degree Partition", HT_DEGREE_PARTITION);
}

void buildGroup3(CatalogueBuilder& c) {
  CatalogueNode& g = c.groupRoot(3);
  c.described(g, HT_DOUBLE_SLIDER_PARAMETER);
  c.described(g, HT_SELECT_VALUE);
}

void buildGroup4(CatalogueBuilder& c) {
  CatalogueNode& g = c.groupRoot(4);
  // Named here rather than by its description, so this text is the type's display name.
  c.leaf(g, L"Network Viewer / Editor", HT_NETWORK_EDITOR);
  c.described(g, HT_TREE_VIEW);
  c.described(g, HT_HIERARCHY_VIEW);
}

}  // namespace

// Group 2 is built before group 1; no type is listed in more than one group, so the display names
// do not depend on the group order.
HandlerCatalogue buildCatalogue(const HandlerFactory& factory) {
  HandlerCatalogue catalogue;
  CatalogueBuilder builder(catalogue, factory);
  buildGroup0(builder);
  buildGroup2(builder);
  buildGroup1(builder);
  buildGroup3(builder);
  buildGroup4(builder);
  return catalogue;
}
