#pragma once
#include <string>

#include "model/ObjectType.h"

class AnalysisPlan;
class HandlerFactory;
class ZarnHandler;

// The structure type a loader reads from a file with this name's extension:
// the first type (in type-number order) whose file filter names it; UNKNOWN
// for an extension no structure file has.
ObjectType structureTypeOfFile(const std::wstring& path);

// Adds to the plan a structure loader of the file at (x, y), typed by the
// file's extension; null when no structure file has that extension.
ZarnHandler* addLoaderForFile(AnalysisPlan& plan, const HandlerFactory& factory, const std::wstring& path, int x,
                              int y);
