/*
 * Maps an activated tree item to its position among the root's children and asks the workspace to
 * open the plan at that index.
 */
#include "app/ProjectTree.h"

#include <wx/treectrl.h>

#include "plan/PlanWorkspace.h"

void openListedPlansOnActivation(wxTreeCtrl& tree, PlanWorkspace& workspace) {
  tree.Bind(wxEVT_TREE_ITEM_ACTIVATED, [&tree, &workspace](wxTreeEvent& event) {
    // The root's children are the listed plans, in order.
    size_t index = 0;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree.GetFirstChild(tree.GetRootItem(), cookie); item.IsOk();
         item = tree.GetNextChild(tree.GetRootItem(), cookie), ++index) {
      // Items that are not direct children of the root never match, so activating them does
      // nothing.
      if (item != event.GetItem()) continue;
      workspace.openListedPlan(index);
      return;
    }
  });
}
