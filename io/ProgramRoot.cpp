/*
 * Holds one process-wide root folder and resolves "#" paths against it. The starting value comes
 * from ZARNEX_ROOT when that is set, otherwise from the folder of the running executable.
 */
#include "io/ProgramRoot.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "model/TextConversion.h"

namespace {
std::wstring& root() {
  // A function-local static, initialised on first use.
  static std::wstring value;
  return value;
}

std::string executablePath() {
  char buffer[PATH_MAX];
  // readlink writes no terminating null, so the string is built from the returned length; a
  // failure (-1) gives an empty path.
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}
}  // namespace

const std::wstring& ProgramRoot::get() { return root(); }

void ProgramRoot::set(const std::wstring& value) { root() = value; }

std::wstring ProgramRoot::fromEnvironment() {
  const char* variable = std::getenv("ZARNEX_ROOT");
  if (variable && *variable) return toWide(variable) + L"/net.Zarnex";
  // When the executable path cannot be read, folderOf returns an empty root.
  return folderOf(toWide(executablePath()));
}

std::wstring ProgramRoot::folderOf(const std::wstring& executablePath) {
  std::wstring path = executablePath;
  std::replace(path.begin(), path.end(), L'\\', L'/');
  size_t slash = path.rfind(L'/');
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring ProgramRoot::resolve(const std::wstring& path) {
  // No separator is inserted: root "/opt/z" and "#/data/a.net" give "/opt/z/data/a.net".
  if (!path.empty() && path[0] == L'#') return root() + path.substr(1);
  return path;
}
