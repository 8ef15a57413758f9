/*
 * Adds extension when the last part has no dot after its first character: ".profile" gains one,
 * "a.b" does not.
 */
#include "io/FileExtension.h"

std::wstring withDefaultExtension(const std::wstring& path, const std::wstring& extension) {
  const size_t slash = path.find_last_of(L"/\\");
  const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  if (name.empty() || name.find(L'.', 1) != std::wstring::npos) return path;
  return path + extension;
}
