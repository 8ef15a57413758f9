/*
 * Tests the object model that all value types share: the mapping between ObjectType, its number
 * and its name; parsing simple values from wide text; building a simple value from a type and
 * text; clone and createEmpty for every concrete class; and the summary text shown for each type.
 * Type numbers must round-trip through objectTypeFromNumber and typeNumber. For numbers outside
 * the range, one function throws and the other falls back to UNKNOWN.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "model/Exceptions.h"
#include "model/Hierarchy.h"
#include "model/HierarchyTree.h"
#include "model/Network.h"
#include "model/ObjectType.h"
#include "model/SimpleValues.h"
#include "model/StringPool.h"
#include "model/Summary.h"
#include "model/TypedVectors.h"

TEST(ObjectType, NumbersNamesAndUndefinedNumbers) {
  const struct {
    int number;
    ObjectType type;
    const wchar_t* name;
  } rows[] = {
      {0, ObjectType::UNKNOWN, L"UNKNOWN"},
      {1, ObjectType::NETWORK, L"NETWORK"},
      {7, ObjectType::VECTORCONSTSTRING, L"VECTORCONSTSTRING"},
      {14, ObjectType::LINK_HIERARCHY, L"LINK_HIERARCHY"},
      {21, ObjectType::TYPE, L"TYPE"},
      {22, ObjectType::TREE_NODE, L"TREE_NODE"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.number);
    EXPECT_EQ(objectTypeFromNumber(row.number), row.type);
    EXPECT_EQ(objectTypeOrUnknown(row.number), row.type);
    EXPECT_EQ(typeNumber(row.type), row.number);
    EXPECT_EQ(typeName(row.type), row.name);
  }
  // Values just above the range, negative values and both int extremes go to UNKNOWN with
  // objectTypeOrUnknown, while objectTypeFromNumber throws "Undefined type!".
  for (int bad : {23, -1, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(objectTypeOrUnknown(bad), ObjectType::UNKNOWN);
    try {
      objectTypeFromNumber(bad);
      FAIL() << "no exception";
    } catch (const ZarnException& e) {
      EXPECT_STREQ(e.what(), "Undefined type!");
    }
  }
}

TEST(SimpleValues, SetFromString) {
  SimpleInt i;
  // Parsing stops at the first non-digit, so "12abc" gives 12 and text with no leading number
  // gives 0.
  i.setFromString(L"12abc");
  EXPECT_EQ(i.value, 12);
  i.setFromString(L"abc");
  EXPECT_EQ(i.value, 0);

  SimpleBool b;
  // Only "TRUE" sets the bool. Lowercase "true" is expected to leave it false.
  b.setFromString(L"true");
  EXPECT_FALSE(b.value);
  b.setFromString(L"TRUE");
  EXPECT_TRUE(b.value);

  SimpleDouble d;
  // Text after a valid number is ignored, so "2.5e1x" reads as 25.
  d.setFromString(L"2.5e1x");
  EXPECT_DOUBLE_EQ(d.value, 25.0);
  SimpleFloat f;
  f.setFromString(L"0.1");
  EXPECT_EQ(f.value, 0.1f);
  SimpleObjectType t;
  // The value is kept as a plain int, and the object itself has type TYPE.
  t.setFromString(L"14");
  EXPECT_EQ(t.value, 14);
  EXPECT_EQ(t.getType(), ObjectType::TYPE);
}

TEST(SimpleValues, CreateFromTypeAndText) {
  std::unique_ptr<ZarnObject> d(createSimpleValue(ObjectType::DOUBLE, L"1.5"));
  EXPECT_DOUBLE_EQ(static_cast<SimpleDouble&>(*d).value, 1.5);
  std::unique_ptr<ZarnObject> s(createSimpleValue(ObjectType::STRING, L"abc"));
  EXPECT_EQ(static_cast<SimpleString&>(*s).value, L"abc");
  // For FLOAT and VECTORINT the factory returns nullptr instead of throwing.
  EXPECT_EQ(createSimpleValue(ObjectType::FLOAT, L"1"), nullptr);
  EXPECT_EQ(createSimpleValue(ObjectType::VECTORINT, L"1"), nullptr);
}

// Every class's clone keeps its type and is independent of the source.
TEST(ObjectModel, ClonesKeepTypeAndAreIndependent) {
  // One instance of every concrete class, sized small, so a single loop covers clone and
  // createEmpty for all of them.
  std::vector<std::unique_ptr<ZarnObject>> objects;
  objects.emplace_back(new SimpleInt(3));
  objects.emplace_back(new SimpleDouble(3));
  objects.emplace_back(new SimpleFloat(3));
  objects.emplace_back(new SimpleBool(true));
  objects.emplace_back(new SimpleString(L"x"));
  objects.emplace_back(new SimpleObjectType(5));
  objects.emplace_back(new VectorInt(2));
  objects.emplace_back(new Partition(2));
  objects.emplace_back(new Permutation(2));
  objects.emplace_back(new Cluster(2));
  objects.emplace_back(new VectorFloat(2));
  objects.emplace_back(new VectorDouble(2));
  objects.emplace_back(new VectorBool(2));
  objects.emplace_back(new VectorString(2));
  objects.emplace_back(new NodeHierarchy(2));
  objects.emplace_back(new LinkHierarchy(2));
  objects.emplace_back(new StringPool(3));
  objects.emplace_back(new Graph(3));
  objects.emplace_back(new Network(3));
  objects.emplace_back(new HierarchyTree());
  for (const auto& object : objects) {
    SCOPED_TRACE(typeName(object->getType()));
    // clone and createEmpty return raw pointers that the caller owns, so each one is wrapped at
    // once.
    std::unique_ptr<ZarnObject> copy(object->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getType(), object->getType());
    // A clone must keep the size. createEmpty only has to keep the type.
    EXPECT_EQ(copy->size(), object->size());
    std::unique_ptr<ZarnObject> empty(object->createEmpty());
    EXPECT_EQ(empty->getType(), object->getType());
  }
  VectorString strings(1);
  strings[1] = L"a";
  std::unique_ptr<VectorString> copy(static_cast<VectorString*>(strings.clone()));
  (*copy)[1] = L"b";
  EXPECT_EQ(strings[1], L"a");
  NodeHierarchy h(2);
  h[1] = 3;
  std::unique_ptr<NodeHierarchy> hc(static_cast<NodeHierarchy*>(h.clone()));
  EXPECT_EQ((*hc)[1], 3);
  (*hc)[1] = 0;
  EXPECT_EQ(h[1], 3);
}

TEST(Summary, TextsPerType) {
  // Without an object, only the name and type lines are printed.
  EXPECT_EQ(summaryText(L"pin", ObjectType::BOOL, nullptr), L"pin\nType: BOOL");
  SimpleBool b(true);
  EXPECT_EQ(summaryText(L"b", ObjectType::BOOL, &b), L"b\nType: BOOL\nValue: True");
  SimpleString s(L"x");
  // Strings get no Value line.
  EXPECT_EQ(summaryText(L"s", ObjectType::STRING, &s), L"s\nType: STRING");
  SimpleDouble d(1.0 / 3);
  // 1/3 prints as 0.33333.
  EXPECT_EQ(summaryText(L"d", ObjectType::DOUBLE, &d), L"d\nType: DOUBLE\nValue: 0.33333");
  SimpleInt i(-4);
  EXPECT_EQ(summaryText(L"i", ObjectType::INTEGER, &i), L"i\nType: INTEGER\nValue: -4");
  Partition p(7);
  EXPECT_EQ(summaryText(L"p", ObjectType::PARTITION, &p), L"p\nType: PARTITION\nSize: 7");
  Network n(3);
  n.addLine(1, 2, LINE_ARC, 0, 1.0);
  n.addLine(2, 3, LINE_EDGE, 0, 1.0);
  n.addLine(3, 3, LINE_EDGE, 0, 1.0);
  // The loop on vertex 3 is an edge, so it counts among the 2 edges and also as the 1 loop.
  EXPECT_EQ(summaryText(L"net", ObjectType::NETWORK, &n),
            L"net\nType: NETWORK\nNumber of Vertices: 3\nNumber of Arcs: 1\nNumber of Edges: 2"
            L"\nNumber of Loops: 1");
}
