#include "model/ObjectType.h"

#include "model/Exceptions.h"

std::wstring typeName(int type) {
  static const wchar_t* const names[kObjectTypeCount] = {
      L"UNKNOWN",          L"NETWORK",        L"PARTITION",      L"VECTORDOUBLE",
      L"VECTORFLOAT",      L"VECTORINT",      L"VECTORSTRING",   L"VECTORCONSTSTRING",
      L"VECTORBOOL",       L"VECTORSTYLE",    L"PERMUTATION",    L"CLUSTER",
      L"HIERARCHY_TREE",   L"NODE_HIERARCHY", L"LINK_HIERARCHY", L"DOUBLE",
      L"FLOAT",            L"INTEGER",        L"STRING",         L"BOOL",
      L"STYLE",            L"TYPE",           L"TREE_NODE"};
  if (type < 0 || type >= kObjectTypeCount) throw ZarnException(L"Undefined type!");
  return names[type];
}
