#pragma once
#include <memory>
#include <string>

#include "model/Network.h"

// Reading entry points for structure files; the format is chosen by the name.

// Sets the numeric locale to "C"; a name ending in ".net" (any case) is read
// with readNetwork, one ending in ".graphml", ".gml", ".csv" or ".tsv" as a
// network of that format (directed: lines of edge lists are arcs unless the
// file says otherwise), any other with readElements.
std::unique_ptr<ZarnObject> readStructure(const std::wstring& path, bool directed = false);
// A file that cannot be opened gives a network without vertices.
std::unique_ptr<Network> readNetwork(const std::wstring& path);
// Null when the file cannot be opened or has no *Elements header.
std::unique_ptr<ZarnObject> readElements(const std::wstring& path);

// The last four characters of path, upper-cased.
std::wstring upperExtension(const std::wstring& path);
