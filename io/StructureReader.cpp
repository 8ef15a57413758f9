/*
 * Entry points that turn a path into a model object. readStructure hands the whole job to
 * StructureFileReader: it reads everything and then takes the result. readNetwork and readElements
 * open the file themselves and pass the open handle to a format reader.
 */
#include "io/StructureReader.h"

#include <cwctype>

#include "io/ElementReader.h"
#include "io/NetworkReader.h"
#include "io/ReadFile.h"
#include "io/StructureFileReader.h"

std::wstring upperExtension(const std::wstring& path) {
  // A path of four characters or fewer is used whole, so "ab" gives "AB", while "x.net" gives
  // ".NET".
  std::wstring extension = path.size() > 4 ? path.substr(path.size() - 4) : path;
  for (wchar_t& c : extension) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  return extension;
}

std::unique_ptr<ZarnObject> readStructure(const std::wstring& path, bool directed) {
  StructureFileReader reader(path, directed);
  reader.readAll();
  return reader.take();
}

std::unique_ptr<Network> readNetwork(const std::wstring& path) {
  ReadFile file = openForReading(path);
  // Unlike readElements, an unopened file gives an empty Network rather than null.
  if (!file) return std::make_unique<Network>();
  return NetworkReader(file.get()).read();
}

std::unique_ptr<ZarnObject> readElements(const std::wstring& path) {
  ReadFile file = openForReading(path);
  if (!file) return nullptr;
  // The element reader gets the upper-cased last four characters along with the open file.
  return ElementReader(file.get(), upperExtension(path)).read();
}
