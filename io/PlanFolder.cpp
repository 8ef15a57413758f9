/*
 * Splits a plan path into its folder, joins typed structure paths onto a plan's folder, and makes
 * dialog-chosen paths relative to that folder when they lie under it.
 */
#include "io/PlanFolder.h"

#include <filesystem>

#include "io/ProgramRoot.h"
#include "model/TextConversion.h"

std::wstring PlanFolder::of(const std::wstring& planFile) {
  const size_t slash = planFile.find_last_of(L"/\\");
  if (slash == std::wstring::npos) return std::wstring();
  // A plan at the root, "/a.zpl", gives "/" rather than an empty folder, so resolve still joins to
  // it.
  return slash == 0 ? std::wstring(L"/") : planFile.substr(0, slash);
}

std::wstring PlanFolder::resolve(const std::wstring& typed, const std::wstring& folder) {
  // "#" paths go to the program root before any folder is considered.
  if (!typed.empty() && typed[0] == L'#') return ProgramRoot::resolve(typed);
  if (typed.empty() || typed[0] == L'/' || folder.empty()) return typed;
  return folder.back() == L'/' ? folder + typed : folder + L'/' + typed;
}

std::wstring PlanFolder::storedForm(const std::wstring& chosen, const std::wstring& folder) {
  if (folder.empty()) return chosen;
  std::error_code error;
  std::wstring absolute = toWide(std::filesystem::absolute(toNarrow(folder), error).lexically_normal().string());
  if (error) return chosen;
  // The added "/" keeps folder "/data" from matching "/data2/x".
  const std::wstring prefix = absolute.back() == L'/' ? absolute : absolute + L'/';
  // Strictly longer, so the folder itself is never turned into an empty path.
  if (chosen.size() > prefix.size() && chosen.compare(0, prefix.size(), prefix) == 0)
    return chosen.substr(prefix.size());
  return chosen;
}
