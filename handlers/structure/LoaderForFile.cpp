/*
 * Maps a file name to the structure type whose dialog filter lists its extension, and adds a
 * loader of that file to a plan. The lowercased extension of the last path component is matched
 * against each type's filter in type-number order from NETWORK to LINK_HIERARCHY, and the first
 * match wins. The new loader's context gets that type and the path. The loader is named after the
 * file name and registered with the plan, and the plan is marked modified.
 */
#include "handlers/structure/LoaderForFile.h"

#include <algorithm>
#include <cwctype>
#include <memory>

#include "framework/HandlerFactory.h"
#include "framework/ZarnHandlerType.h"
#include "framework/definitions/StructureLoaderDefinition.h"
#include "handlers/structure/StructureFileFilter.h"
#include "handlers/structure/StructurePathKey.h"
#include "plan/AnalysisPlan.h"

namespace {

// A dot before the last separator belongs to a directory, so "dir.v2/file" has no extension; the
// result keeps its dot, so "A.NET" gives ".net".
std::wstring lowerExtension(const std::wstring& path) {
  const size_t dot = path.find_last_of(L'.');
  const size_t slash = path.find_last_of(L"/\\");
  if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) return L"";
  std::wstring extension = path.substr(dot);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  return extension;
}

// Whether a pattern of the filter ("description|*.a;*.b|description|*.c")
// is "*" and the extension.
bool filterNames(const std::wstring& filter, const std::wstring& extension) {
  const std::wstring pattern = L"*" + extension;
  bool isPattern = false;  // descriptions and pattern lists alternate
  // Using <= lets an empty field after a final bar still be visited; because bar is clamped to the
  // size, the last field sets start to size+1 and ends the loop.
  for (size_t start = 0; start <= filter.size();) {
    const size_t bar = std::min(filter.find(L'|', start), filter.size());
    for (size_t at = start; isPattern && at < bar;) {
      const size_t semicolon = std::min(filter.find(L';', at), bar);
      // Compares the whole segment with the pattern, so "*.csv" matches inside "*.csv;*.tsv" but
      // "*.c" does not match "*.csv".
      if (filter.compare(at, semicolon - at, pattern) == 0) return true;
      at = semicolon + 1;
    }
    isPattern = !isPattern;
    start = bar + 1;
  }
  return false;
}

}  // namespace

ObjectType structureTypeOfFile(const std::wstring& path) {
  const std::wstring extension = lowerExtension(path);
  if (extension.empty()) return ObjectType::UNKNOWN;
  for (int number = typeNumber(ObjectType::NETWORK); number <= typeNumber(ObjectType::LINK_HIERARCHY);
       ++number) {
    const ObjectType type = objectTypeFromNumber(number);
    if (filterNames(structureFileFilter(type), extension)) return type;
  }
  return ObjectType::UNKNOWN;
}

ZarnHandler* addLoaderForFile(AnalysisPlan& plan, const HandlerFactory& factory, const std::wstring& path,
                              int x, int y) {
  const ObjectType type = structureTypeOfFile(path);
  if (type == ObjectType::UNKNOWN) return nullptr;
  auto context = std::make_unique<HandlerContext>();
  StructureLoaderDefinition definition;
  definition.initContext(*context);
  definition.type = typeNumber(type);
  definition.storeContext(*context);
  context->setParameter(kStructurePath.name, std::make_unique<SimpleString>(path));
  ZarnHandler* loader = factory.createHandler(&plan, std::move(context), HT_STRUCTURE_LOADER, x, y).release();
  const size_t slash = path.find_last_of(L"/\\");
  loader->description = slash == std::wstring::npos ? path : path.substr(slash + 1);
  plan.registerHandler(loader);
  plan.setModified(true);
  return loader;
}
