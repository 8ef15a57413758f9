#pragma once
#include <string>

#include "io/NETWriter.h"
#include "model/ZarnObject.h"

// Writes a data object to a text file by its class: a Network as GraphML or
// GML (IgraphNetworkWriter) or as a comma- or tab-separated edge list
// (CsvEdgeListWriter) when the name ends in ".graphml", ".gml", ".csv" or
// ".tsv" (any case), else as a network file (NETWriter) in the given form; a
// typed vector or hierarchy vector as an element file
// (ElementWriter). Every other object (single values, plain Graph, StringPool,
// HierarchyTree, TreeNode) writes nothing. The wide path is converted to the
// system code page. Throws what the chosen writer throws.
class ObjectFileWriter {
 public:
  static void write(const std::wstring& path, const ZarnObject& object,
                    NetFileForm networkForm = NetFileForm::STANDARD);
};
