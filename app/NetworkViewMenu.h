#pragma once
#include <wx/menu.h>

#include <functional>
#include <memory>

#include "view/ViewMenuItems.h"

// Items of the view's context menu that the view handles itself.
enum NetworkViewOwnMenuItem { MENU_FIND_VERTEX = 1, MENU_EXPORT_PNG = 2 };

// The view's context menu: "Find vertex...", "Export as PNG...", then the
// items of viewMenuEntries(), each enabled by its rule when handled(id) says
// something carries it out.
std::unique_ptr<wxMenu> buildNetworkViewMenu(const ViewMenuFacts& facts,
                                             const std::function<bool(int)>& handled);
