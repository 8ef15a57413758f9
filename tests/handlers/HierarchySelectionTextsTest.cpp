/*
 * Checks selectionTexts, which turns a tree node and an optional label vector into a heading, a
 * statistics block and one row per leaf under the node. It also checks that the rows stop at 201
 * while the statistics still count every leaf.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HierarchyFixtures.h"
#include "TestNetworks.h"
#include "handlers/hierarchy/engine/HierarchySelectionTexts.h"
#include "model/TreeNode.h"

namespace {
// Leaves 1, 2, 3; node 4 = (1, 2) at 0.2; root 5 = (4, 3) at 0.7.
std::unique_ptr<TreeNode> threeLeafTree() {
  // The same two heights as the layout tests: 0.2 for node 4 and 0.7 for the root.
  auto dissimilarities = vectorOf<VectorDouble>(std::vector<double>{0.2, 0.7});
  return std::make_unique<TreeNode>(*linkHierarchy(3, {4, 4, 5, 5, 0}), *dissimilarities);
}

std::vector<std::wstring> ids(const HierarchySelection& selection) {
  std::vector<std::wstring> out;
  for (const HierarchySelection::Row& row : selection.rows) out.push_back(row.id);
  return out;
}
}  // namespace

TEST(HierarchySelectionTexts, NodeTextStatisticsAndLeafRows) {
  auto root = threeLeafTree();
  VectorString labels(3);
  labels[1] = L"one";
  labels[2] = L"two";
  labels[3] = L"three";
  // The heading is the 0-based id plus one in brackets, so id 3 shows as "(4)". Rows carry 1-based
  // leaf numbers, with empty labels when no vector is given. A leaf's statistics have no
  // dissimilarity line.
  struct Row {
    int id;
    bool withLabels;
    const wchar_t* nodeText;
    const wchar_t* statistics;
    std::vector<std::wstring> ids;
    std::vector<std::wstring> labels;
  } rows[] = {
      {3, false, L"(4)", L"Dissimilarity: 0.20000000 (0.00000000)\r\nDepth: 1\r\nNumber of leaves: 2\r\n", {L"1", L"2"},
       {L"", L""}},
      {3, true, L"(4)", L"Dissimilarity: 0.20000000 (0.00000000)\r\nDepth: 1\r\nNumber of leaves: 2\r\n", {L"1", L"2"},
       {L"one", L"two"}},
      {2, true, L"(3)", L"Depth: 1\r\nNumber of leaves: 1\r\n", {L"3"}, {L"three"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.nodeText);
    const HierarchySelection selection =
        selectionTexts(*TreeNode::find(root.get(), row.id), row.withLabels ? &labels : nullptr);
    EXPECT_EQ(selection.nodeText, row.nodeText);
    EXPECT_EQ(selection.statistics, row.statistics);
    EXPECT_EQ(ids(selection), row.ids);
    std::vector<std::wstring> shownLabels;
    for (const HierarchySelection::Row& r : selection.rows) shownLabels.push_back(r.label);
    EXPECT_EQ(shownLabels, row.labels);
  }
}

// A node with 300 leaves lists the first 201.
TEST(HierarchySelectionTexts, RowsStopAt201) {
  auto hierarchy = caterpillar(300);
  VectorDouble dissimilarities(299);
  // Entries 1 to 299 rise from 1/300 to 299/300, one for each merge.
  for (int i = 1; i <= 299; ++i) dissimilarities[i] = i / 300.0;
  TreeNode root(*hierarchy, dissimilarities);
  const HierarchySelection selection = selectionTexts(root, nullptr);
  // The row list stops at 201 even though the statistics report all 300 leaves.
  ASSERT_EQ(selection.rows.size(), 201u);
  EXPECT_NE(selection.statistics.find(L"Number of leaves: 300\r\n"), std::wstring::npos);
}
