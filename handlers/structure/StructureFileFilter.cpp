/*
 * Gives each structure type the open/save dialog filter of its file format, written as alternating
 * description and pattern fields separated by bars.
 */
#include "handlers/structure/StructureFileFilter.h"

const wchar_t* structureFileFilter(ObjectType type) {
  switch (type) {
    case ObjectType::NETWORK:
      return L"Network file (*.net)|*.net|GraphML file (*.graphml)|*.graphml|GML file (*.gml)|*.gml|"
             L"Edge list (*.csv;*.tsv)|*.csv;*.tsv";
    case ObjectType::PARTITION:
      return L"Partition file (*.clu)|*.clu";
    // All seven vector element types share the .vec format.
    case ObjectType::VECTORDOUBLE:
    case ObjectType::VECTORFLOAT:
    case ObjectType::VECTORINT:
    case ObjectType::VECTORSTRING:
    case ObjectType::VECTORCONSTSTRING:
    case ObjectType::VECTORBOOL:
    case ObjectType::VECTORSTYLE:
      return L"Vector file (*.vec)|*.vec";
    case ObjectType::PERMUTATION:
      return L"Permutation file (*.per)|*.per";
    case ObjectType::CLUSTER:
      return L"Cluster file (*.cls)|*.cls";
    case ObjectType::HIERARCHY_TREE:
      return L"Hierarchy file (*.htr)|*.htr";
    // Node and link hierarchies share .hie, which is separate from the hierarchy tree's .htr.
    case ObjectType::NODE_HIERARCHY:
    case ObjectType::LINK_HIERARCHY:
      return L"Hierarchy file (*.hie)|*.hie";
    default:
      return L"";
  }
}
