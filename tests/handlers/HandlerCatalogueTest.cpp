/*
 * Checks the handler catalogue built from the registry. It compares the full tree and the display
 * names with a stored text file, checks selected display names, and checks the shapes of single
 * groups. outline and treeText flatten catalogue nodes into strings, so a whole subtree is
 * compared in one assertion.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/HandlerCatalogue.h"
#include "handlers/HandlerRegistry.h"
#include "model/TextConversion.h"
#include "tests/TempDir.h"

namespace {
// Flattens a catalogue subtree: folders as "[name]{...}", leaves as "name(type)".
std::wstring outline(const CatalogueNode& node) {
  // Children are joined with commas and folders recurse inside braces, so nesting shows directly,
  // as in "[a]{x(1)}".
  std::wstring text;
  for (const auto& child : node.children) {
    if (!text.empty()) text += L",";
    if (child->isFolder())
      text += L"[" + child->name + L"]{" + outline(*child) + L"}";
    else
      text += child->name + L"(" + std::to_wstring(child->type) + L")";
  }
  return text;
}

// Every node indented by depth as "name|type|description", each group after
// "group N", then "type=display name" for the types 0..41.
std::string treeText(HandlerCatalogue& catalogue) {
  std::string text;
  // A local functor holding a reference to text, so it can recurse through (*this). Depth sets the
  // indent at two spaces per level.
  struct Walk {
    std::string& text;
    void operator()(const CatalogueNode& node, int depth) {
      for (const auto& child : node.children) {
        text += std::string(static_cast<size_t>(depth) * 2, ' ') + toNarrow(child->name) + "|" +
                std::to_string(child->type) + "|" + toNarrow(child->description) + "\n";
        (*this)(*child, depth + 1);
      }
    }
  } walk{text};
  for (int g = 0; g < HandlerCatalogue::kGroupCount; ++g) {
    text += "group " + std::to_string(g) + "\n";
    // Group children start at depth 1, indented under their "group N" line.
    walk(catalogue.group(g), 1);
  }
  // Types without a display name appear with nothing after "=".
  for (int type = 0; type <= 41; ++type)
    text += std::to_string(type) + "=" + toNarrow(catalogue.displayName(type)) + "\n";
  return text;
}
}  // namespace

TEST(HandlerCatalogue, WholeTreeAndDisplayNames) {
  HandlerCatalogue catalogue = buildCatalogue(handlerRegistry());
  // Any change to catalogue order, names or descriptions requires updating the stored file.
  EXPECT_EQ(treeText(catalogue), readWholeFile(ZARNEX_TEST_DATA "/catalogue-tree.txt"));
}

TEST(HandlerCatalogue, DisplayNamesAfterBuilding) {
  HandlerCatalogue catalogue = buildCatalogue(handlerRegistry());
  struct Row {
    int type;
    const wchar_t* name;
  } rows[] = {
      {3, L"Critical Path Method"},
      {14, L"Multiple relations"},
      {17, L"Structure loader"},
      {9, L"Link Clustering Trivial"},
      {38, L"Degree Partition"},
      {37, L"Sort Lines"},
      {40, L"Hierarchy -> TreeNode"},
      {39, L"Hierarchy viewer (complex view)"},
      {30, L"Value Selector parameter"},
      {2, L""},
      {41, L""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    EXPECT_EQ(catalogue.displayName(row.type), row.name);
  }
}

TEST(HandlerCatalogue, GroupTrees) {
  HandlerCatalogue catalogue = buildCatalogue(handlerRegistry());
  EXPECT_EQ(outline(catalogue.group(0)),
            L"Structure loader(17),User defined vector(26),Structure saver(18),Generate random network(19)");
  EXPECT_EQ(outline(catalogue.group(3)), L"Slider parameter (double)(16),Value Selector parameter(30)");
  EXPECT_EQ(
      outline(catalogue.group(4)),
      L"Network Viewer / Editor(15),Hierarchy viewer (dendrogram)(23),Hierarchy viewer (complex view)(39)");
  // These paths go by child index, so reordering the catalogue breaks them. Type 14 appears under
  // several leaf names, and transform's fifth child is an empty folder that still carries a
  // description.
  const CatalogueNode& g1 = catalogue.group(1);
  ASSERT_EQ(g1.children.size(), 4u);
  EXPECT_EQ(g1.children[0]->children.size(), 15u);
  const CatalogueNode& network = *g1.children[1];
  EXPECT_EQ(network.description, L"Network operations");
  const CatalogueNode& transform = *network.children[0];
  EXPECT_EQ(outline(*transform.children[1]),
            L"Remove lines(32),Selected Vertices(14),Lines with Value(14),"
            L"All Arcs from each Vertex except(14),Triangle(14)");
  EXPECT_TRUE(transform.children[4]->children.empty());
  EXPECT_EQ(transform.children[4]->description, L"Convert edges to acs");
  EXPECT_EQ(outline(*g1.children[3]), L"Degree Partition(38)");
  EXPECT_EQ(catalogue.group(2).children[1]->description,
            L"Handler which performs DFS to reorder hierarchy tree nodes the way that branches of "
            L"tree will not intersect.");
}
