#include "app/HandlerMenus.h"

#include "framework/HandlerCatalogue.h"
#include "framework/HandlerFactory.h"

namespace {

// Appends the node's entries; true when one of them can be chosen. A folder
// without such an entry is a disabled submenu.
bool appendEntries(wxMenu& menu, const CatalogueNode& node, const HandlerFactory& factory) {
  bool any = false;
  for (const auto& child : node.children) {
    if (child->isFolder()) {
      auto* submenu = new wxMenu;
      const bool usable = appendEntries(*submenu, *child, factory);
      menu.AppendSubMenu(submenu, child->name, child->description)->Enable(usable);
      any = any || usable;
    } else {
      const bool usable = factory.description(child->type) != nullptr;
      menu.Append(child->type, child->name, child->description)->Enable(usable);
      any = any || usable;
    }
  }
  return any;
}

}  // namespace

wxMenu* buildGroupMenu(const CatalogueNode& group, const HandlerFactory& factory,
                       std::function<void(int)> chosen) {
  auto* menu = new wxMenu;
  appendEntries(*menu, group, factory);
  // Items of submenus reach the top menu's handler too.
  menu->Bind(wxEVT_MENU, [chosen](wxCommandEvent& event) { chosen(event.GetId()); });
  return menu;
}
