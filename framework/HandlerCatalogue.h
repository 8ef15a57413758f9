#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

// An entry of the handler catalogue: a folder (type 0) or a leaf naming a handler type.
struct CatalogueNode {
  std::wstring name;
  std::wstring description;
  int type = 0;
  std::vector<std::unique_ptr<CatalogueNode>> children;

  bool isFolder() const { return type == 0; }
};

// The program's list of handler types in five groups (0..4), and the display
// name of each type (the last leaf registered for a type names it).
class HandlerCatalogue {
 public:
  static constexpr int kGroupCount = 5;

  HandlerCatalogue();

  const CatalogueNode& group(int number) const { return *groups_.at(number); }
  // Display name of a handler type; an unknown type yields an empty name (and adds it).
  const std::wstring& displayName(int type);

  CatalogueNode& folder(CatalogueNode& parent, const std::wstring& name,
                        const std::wstring& description = L"");
  void leaf(CatalogueNode& parent, const std::wstring& name, int type,
            const std::wstring& description = L"");
  CatalogueNode& groupRoot(int number) { return *groups_.at(number); }

 private:
  std::map<int, std::unique_ptr<CatalogueNode>> groups_;
  std::map<int, std::wstring> displayNames_;
};

class HandlerFactory;

// The catalogue tree as the planner's menus show it; groups built in the order
// 0, 2, 1, 3, 4. The leaf of each type with a class takes its name and
// description from the factory's description of it; the other leaves and the
// folders are the menu's own. Throws std::logic_error when the factory lacks
// one of the classes the menu lists.
HandlerCatalogue buildCatalogue(const HandlerFactory& factory);

// Toolbar command ids that pop up the group menus, and their tooltips.
struct GroupMenuCommand {
  int commandId;
  int group;
  const wchar_t* tooltip;
};
extern const GroupMenuCommand kGroupMenuCommands[HandlerCatalogue::kGroupCount];
