#pragma once
#include <string>

// The network files of other tools that structure files may be, by the
// extension after the last dot of the name, in any case.
enum class NetworkFileFormat { NONE, GRAPHML, GML, CSV, TSV };

NetworkFileFormat networkFileFormat(const std::wstring& path);
