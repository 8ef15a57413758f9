/*
 * Picks a foreign network format from a path's suffix, compared without regard to case, and gives
 * NONE for any other name.
 */
#include "io/NetworkFileFormat.h"

#include <cwctype>

namespace {
bool endsWith(const std::wstring& path, const wchar_t* extension) {
  const std::wstring wanted(extension);
  if (path.size() < wanted.size()) return false;
  for (size_t i = 0; i < wanted.size(); ++i)
    if (std::towlower(static_cast<wint_t>(path[path.size() - wanted.size() + i])) != wint_t(wanted[i]))
      return false;
  return true;
}
}  // namespace

NetworkFileFormat networkFileFormat(const std::wstring& path) {
  if (endsWith(path, L".graphml")) return NetworkFileFormat::GRAPHML;
  if (endsWith(path, L".gml")) return NetworkFileFormat::GML;
  if (endsWith(path, L".csv")) return NetworkFileFormat::CSV;
  if (endsWith(path, L".tsv")) return NetworkFileFormat::TSV;
  return NetworkFileFormat::NONE;
}
