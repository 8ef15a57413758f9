#pragma once
#include <string>

// Type identifiers of data objects; 0 also marks an unconnected pin.
enum ObjectType : int {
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

// Name of a type identifier; throws ZarnException "Undefined type!" outside 0..22.
std::wstring typeName(int type);
