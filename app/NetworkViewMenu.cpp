/*
 * Builds the canvas's context menu: the two own items are always enabled, and each shared entry is
 * enabled only when it has a handler and its rule allows it for the facts.
 */
#include "app/NetworkViewMenu.h"

std::unique_ptr<wxMenu> buildNetworkViewMenu(const ViewMenuFacts& facts,
                                             const std::function<bool(int)>& handled) {
  auto menu = std::make_unique<wxMenu>();
  menu->Append(MENU_FIND_VERTEX, "Find vertex...");
  menu->Append(MENU_EXPORT_PNG, "Export as PNG...");
  menu->AppendSeparator();
  for (const ViewMenuEntry& entry : viewMenuEntries()) {
    menu->Append(entry.id, entry.label);
    menu->Enable(entry.id, handled(entry.id) && viewMenuItemEnabled(entry.id, facts));
  }
  return menu;
}
