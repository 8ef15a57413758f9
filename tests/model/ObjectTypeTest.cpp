#include <gtest/gtest.h>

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

TEST(ObjectType, NamesAndUndefinedTypes) {
  EXPECT_EQ(typeName(0), L"UNKNOWN");
  EXPECT_EQ(typeName(7), L"VECTORCONSTSTRING");
  EXPECT_EQ(typeName(21), L"TYPE");
  EXPECT_EQ(typeName(22), L"TREE_NODE");
  for (int bad : {23, -1}) {
    SCOPED_TRACE(bad);
    try {
      typeName(bad);
      FAIL() << "no exception";
    } catch (const ZarnException& e) {
      EXPECT_STREQ(e.what(), "Undefined type!");
    }
  }
}

TEST(SimpleValues, SetFromString) {
  SimpleInt i;
  i.setFromString(L"12abc");
  EXPECT_EQ(i.value, 12);
  i.setFromString(L"abc");
  EXPECT_EQ(i.value, 0);

  SimpleBool b;
  b.setFromString(L"true");
  EXPECT_FALSE(b.value);
  b.setFromString(L"TRUE");
  EXPECT_TRUE(b.value);

  SimpleDouble d;
  d.setFromString(L"2.5e1x");
  EXPECT_DOUBLE_EQ(d.value, 25.0);
  SimpleFloat f;
  f.setFromString(L"0.1");
  EXPECT_EQ(f.value, 0.1f);
  SimpleObjectType t;
  t.setFromString(L"14");
  EXPECT_EQ(t.value, 14);
  EXPECT_EQ(t.getType(), TYPE);
}

TEST(SimpleValues, CreateFromTypeAndText) {
  std::unique_ptr<ZarnObject> d(createSimpleValue(DOUBLE, L"1.5"));
  EXPECT_DOUBLE_EQ(static_cast<SimpleDouble&>(*d).value, 1.5);
  std::unique_ptr<ZarnObject> s(createSimpleValue(STRING, L"abc"));
  EXPECT_EQ(static_cast<SimpleString&>(*s).value, L"abc");
  EXPECT_EQ(createSimpleValue(FLOAT, L"1"), nullptr);
  EXPECT_EQ(createSimpleValue(VECTORINT, L"1"), nullptr);
}

// Every class's clone keeps its type and is independent of the source.
TEST(ObjectModel, ClonesKeepTypeAndAreIndependent) {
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
    std::unique_ptr<ZarnObject> copy(object->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getType(), object->getType());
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
  EXPECT_EQ(summaryText(L"pin", BOOL, nullptr), L"pin\nType: BOOL");
  SimpleBool b(true);
  EXPECT_EQ(summaryText(L"b", BOOL, &b), L"b\nType: BOOL\nValue: True");
  SimpleString s(L"x");
  EXPECT_EQ(summaryText(L"s", STRING, &s), L"s\nType: STRING");
  SimpleDouble d(1.0 / 3);
  EXPECT_EQ(summaryText(L"d", DOUBLE, &d), L"d\nType: DOUBLE\nValue: 0.33333");
  SimpleInt i(-4);
  EXPECT_EQ(summaryText(L"i", INTEGER, &i), L"i\nType: INTEGER\nValue: -4");
  Partition p(7);
  EXPECT_EQ(summaryText(L"p", PARTITION, &p), L"p\nType: PARTITION\nSize: 7");
  Network n(3);
  n.addLine(1, 2, LINE_ARC, 0, 1.0);
  n.addLine(2, 3, LINE_EDGE, 0, 1.0);
  n.addLine(3, 3, LINE_EDGE, 0, 1.0);
  EXPECT_EQ(summaryText(L"net", NETWORK, &n),
            L"net\nType: NETWORK\nNumber of Vertices: 3\nNumber of Arcs: 1\nNumber of Edges: 2"
            L"\nNumber of Loops: 1");
}
