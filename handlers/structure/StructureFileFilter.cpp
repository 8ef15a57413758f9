#include "handlers/structure/StructureFileFilter.h"

const wchar_t* structureFileFilter(int type) {
  switch (type) {
    case 1:
      return L"Network file (*.net)|*.net";
    case 2:
      return L"Partition file (*.clu)|*.clu";
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
      return L"Vector file (*.vec)|*.vec";
    case 10:
      return L"Permutation file (*.per)|*.per";
    case 11:
      return L"Cluster file (*.cls)|*.cls";
    case 12:
      return L"Hierarchy file (*.htr)|*.htr";
    case 13:
    case 14:
      return L"Hierarchy file (*.hie)|*.hie";
    default:
      return L"";
  }
}
