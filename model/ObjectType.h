#pragma once
#include <string>

// Type identifiers of data objects; UNKNOWN also marks an unconnected pin.
// Files store them by number (typeNumber); numbers read back go through
// objectTypeFromNumber or objectTypeOrUnknown.
enum class ObjectType : int {
  UNKNOWN = 0,
  NETWORK = 1,
  PARTITION = 2,
  VECTORDOUBLE = 3,
  VECTORFLOAT = 4,
  VECTORINT = 5,
  VECTORSTRING = 6,
  VECTORCONSTSTRING = 7,
  VECTORBOOL = 8,
  VECTORSTYLE = 9,
  PERMUTATION = 10,
  CLUSTER = 11,
  HIERARCHY_TREE = 12,
  NODE_HIERARCHY = 13,
  LINK_HIERARCHY = 14,
  DOUBLE = 15,
  FLOAT = 16,
  INTEGER = 17,
  STRING = 18,
  BOOL = 19,
  STYLE = 20,
  TYPE = 21,
  TREE_NODE = 22,
};

constexpr int kObjectTypeCount = 23;

// The type with that number; throws ZarnException "Undefined type!" outside 0..22.
ObjectType objectTypeFromNumber(int number);
// The same, UNKNOWN outside 0..22: for readers that take an undefined number as no type.
ObjectType objectTypeOrUnknown(int number);

// The number files store for the type.
constexpr int typeNumber(ObjectType type) { return static_cast<int>(type); }

// Name of a type identifier: "UNKNOWN", "NETWORK", ...
std::wstring typeName(ObjectType type);
