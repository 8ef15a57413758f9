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

std::wstring lowerExtension(const std::wstring& path) {
  const size_t dot = path.find_last_of(L'.');
  const size_t slash = path.find_last_of(L"/\\");
  if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) return L"";
  std::wstring extension = path.substr(dot);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  return extension;
}

}  // namespace

ObjectType structureTypeOfFile(const std::wstring& path) {
  const std::wstring extension = lowerExtension(path);
  if (extension.empty()) return ObjectType::UNKNOWN;
  for (int number = typeNumber(ObjectType::NETWORK); number <= typeNumber(ObjectType::LINK_HIERARCHY); ++number) {
    const ObjectType type = objectTypeFromNumber(number);
    const std::wstring filter = structureFileFilter(type);
    const std::wstring pattern = L"|*" + extension;
    if (filter.size() >= pattern.size() && filter.compare(filter.size() - pattern.size(), pattern.size(), pattern) == 0)
      return type;
  }
  return ObjectType::UNKNOWN;
}

ZarnHandler* addLoaderForFile(AnalysisPlan& plan, const HandlerFactory& factory, const std::wstring& path, int x,
                              int y) {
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
