#include "io/ReadFile.h"

#include "model/TextConversion.h"

ReadFile openForReading(const std::wstring& path) { return ReadFile(std::fopen(toNarrow(path).c_str(), "rb")); }
