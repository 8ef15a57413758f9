/*
 * Converts type numbers read from files to ObjectType, checking them against the 23 defined
 * values, and names each type.
 */
#include "model/ObjectType.h"

#include "model/Exceptions.h"

namespace {
bool isObjectTypeNumber(int number) { return number >= 0 && number < kObjectTypeCount; }
}  // namespace

ObjectType objectTypeFromNumber(int number) {
  if (!isObjectTypeNumber(number)) throw ZarnException(L"Undefined type!");
  return static_cast<ObjectType>(number);
}

ObjectType objectTypeOrUnknown(int number) {
  // The range is tested first, so an undefined number gives UNKNOWN instead of reaching the throw.
  return isObjectTypeNumber(number) ? objectTypeFromNumber(number) : ObjectType::UNKNOWN;
}

std::wstring typeName(ObjectType type) {
  // Indexed by type number, so the names must stay in enum order with one entry per value.
  static const wchar_t* const names[kObjectTypeCount] = {
      L"UNKNOWN",          L"NETWORK",        L"PARTITION",      L"VECTORDOUBLE",
      L"VECTORFLOAT",      L"VECTORINT",      L"VECTORSTRING",   L"VECTORCONSTSTRING",
      L"VECTORBOOL",       L"VECTORSTYLE",    L"PERMUTATION",    L"CLUSTER",
      L"HIERARCHY_TREE",   L"NODE_HIERARCHY", L"LINK_HIERARCHY", L"DOUBLE",
      L"FLOAT",            L"INTEGER",        L"STRING",         L"BOOL",
      L"STYLE",            L"TYPE",           L"TREE_NODE"};
  return names[typeNumber(type)];
}
