#include "io/StructureReader.h"

#include <cstdio>
#include <cwctype>

#include "io/ElementReader.h"
#include "io/NetworkReader.h"
#include "model/TextConversion.h"

namespace {
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File openForReading(const std::wstring& path) { return File(std::fopen(toNarrow(path).c_str(), "rb")); }
}  // namespace

std::wstring upperExtension(const std::wstring& path) {
  std::wstring extension = path.size() > 4 ? path.substr(path.size() - 4) : path;
  for (wchar_t& c : extension) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  return extension;
}

std::unique_ptr<ZarnObject> readStructure(const std::wstring& path) {
  useClassicNumericLocale();
  if (upperExtension(path) == L".NET") return readNetwork(path);
  return readElements(path);
}

std::unique_ptr<Network> readNetwork(const std::wstring& path) {
  File file = openForReading(path);
  if (!file) return std::make_unique<Network>();
  return NetworkReader(file.get()).read();
}

std::unique_ptr<ZarnObject> readElements(const std::wstring& path) {
  File file = openForReading(path);
  if (!file) return nullptr;
  return ElementReader(file.get(), upperExtension(path)).read();
}
