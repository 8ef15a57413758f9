/*
 * Tests the typed vectors: 1-based indexing with bounds checks, fill, the text forms that each
 * element type prints and parses, and the ObjectType and type word of each vector class. Index 0
 * is rejected just like indices past the size, even on an empty vector.
 */
#include <gtest/gtest.h>

#include "model/Exceptions.h"
#include "model/TypedVectors.h"

TEST(Vector, BoundsAreCheckedAndZeroIsRejected) {
  VectorInt empty(0);
  for (int index : {0, 1}) {
    SCOPED_TRACE(index);
    try {
      empty[index];
      FAIL();
    } catch (const VectorException& e) {
      EXPECT_STREQ(e.what(), "npVector::operator[]: index out of bounds.");
    }
  }
  // fill on an empty vector must not throw.
  empty.fill(3);
  VectorInt v(3);
  v.fill(7);
  EXPECT_EQ(v[1], 7);
  EXPECT_EQ(v[3], 7);
  EXPECT_THROW(v[4], VectorException);
  EXPECT_THROW(v.elementToString(0), VectorException);
}

TEST(Vector, ElementTextForms) {
  VectorFloat f(1);
  f[1] = 0.1f;
  // Floats print with 8 decimals and doubles with 16.
  EXPECT_EQ(f.elementToString(1), L"0.10000000");
  VectorDouble d(1);
  d[1] = 0.1;
  EXPECT_EQ(d.elementToString(1), L"0.1000000000000000");
  d[1] = -1e300;
  // -1e300 prints in fixed notation: a sign, 301 integer digits, a point and 16 decimals.
  EXPECT_EQ(d.elementToString(1).size(), 1u + 301 + 1 + 16);
  VectorInt i(1);
  i[1] = -42;
  EXPECT_EQ(i.elementToString(1), L"-42");
  VectorBool b(3);
  // "1" reads as true even after a leading space, while "2" reads as false. True prints as "1" and
  // false as "0".
  b.setElementFromText(1, "2");
  b.setElementFromText(2, "1");
  b.setElementFromText(3, " 1");
  EXPECT_FALSE(b[1]);
  EXPECT_TRUE(b[2]);
  EXPECT_TRUE(b[3]);
  EXPECT_EQ(b.elementToString(2), L"1");
  EXPECT_EQ(b.elementToString(1), L"0");
  VectorString s(1);
  s.setElementFromText(1, "label");
  EXPECT_EQ(s.elementToString(1), L"label");
}

TEST(Vector, TypeWordsAndTypes) {
  struct Row {
    npVectorBase* vector;
    ObjectType type;
    const wchar_t* word;
  } rows[] = {
      {new VectorInt(), ObjectType::VECTORINT, L"int"},
      {new Partition(), ObjectType::PARTITION, L""},
      {new Permutation(), ObjectType::PERMUTATION, L""},
      {new Cluster(), ObjectType::CLUSTER, L""},
      {new VectorFloat(), ObjectType::VECTORFLOAT, L"float"},
      {new VectorDouble(), ObjectType::VECTORDOUBLE, L"double"},
      {new VectorBool(), ObjectType::VECTORBOOL, L""},
      {new VectorString(), ObjectType::VECTORSTRING, L"string"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(typeName(row.type));
    EXPECT_EQ(row.vector->getType(), row.type);
    EXPECT_EQ(row.vector->typeWord(), row.word);
    EXPECT_EQ(row.vector->size(), 0);
    // The rows own raw vectors, so each one is deleted after its checks.
    delete row.vector;
  }
}
