#include "app/HandlerMenus.h"

#include "framework/HandlerCatalogue.h"
#include "framework/HandlerFactory.h"

namespace {

void appendEntries(wxMenu& menu, const CatalogueNode& node, const HandlerFactory& factory) {
  for (const auto& child : node.children) {
    if (child->isFolder()) {
      auto* submenu = new wxMenu;
      appendEntries(*submenu, *child, factory);
      menu.AppendSubMenu(submenu, child->name, child->description);
    } else {
      wxMenuItem* item = menu.Append(child->type, child->name, child->description);
      item->Enable(factory.description(child->type) != nullptr);
    }
  }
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
