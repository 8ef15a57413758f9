#pragma once
#include <wx/menu.h>

#include <functional>

struct CatalogueNode;
class HandlerFactory;

// The popup menu of a catalogue group: leaves are items whose id is the
// handler type (disabled when the factory has no class for it), folders are
// submenus. Choosing an item calls chosen with the type.
wxMenu* buildGroupMenu(const CatalogueNode& group, const HandlerFactory& factory,
                       std::function<void(int)> chosen);
