/*
 * Defines the concrete vector classes in layers of templates. TypedVector fixes the element type
 * and the type identifier, and through its Derived parameter lets createEmpty and clone produce
 * the concrete class. IntVector adds the shared integer text form, and each final class only adds
 * its type word or its own text conversions.
 */
#pragma once
#include <string>

#include "model/npVector.h"

// The concrete typed vectors. Each defines its element text form.

template <typename Derived, typename T, int TypeId>
class TypedVector : public npVector<T> {
 public:
  explicit TypedVector(int count = 0) : npVector<T>(TypeId, count) {}
  ZarnObject* createEmpty() const override { return new Derived(); }
  ZarnObject* clone() const override {
    auto* copy = new Derived(this->size());
    // The copy has the same size, so elements 0..size fit, and element 0 is copied too.
    copy->copyElementsFrom(*this);
    return copy;
  }
};

// Integer element text shared by the integer vectors.
std::wstring intElementText(int value);
int intElementFromText(const char* text);

template <typename Derived, int TypeId>
class IntVector : public TypedVector<Derived, int, TypeId> {
 public:
  using TypedVector<Derived, int, TypeId>::TypedVector;
  void setElementFromText(int index, const char* text) override {
    // raw() skips the 1..size check, so the caller must pass a valid index.
    this->raw()[index] = intElementFromText(text);
  }
  std::wstring elementToString(int index) const override { return intElementText((*this)[index]); }
};

class VectorInt : public IntVector<VectorInt, VECTORINT> {
 public:
  using IntVector::IntVector;
  std::wstring typeWord() const override { return L"int"; }
};

// Partition, Permutation and Cluster differ only in their type identifier; having no typeWord of
// their own, they give npVectorBase's empty word.
class Partition : public IntVector<Partition, PARTITION> {
 public:
  using IntVector::IntVector;
};

class Permutation : public IntVector<Permutation, PERMUTATION> {
 public:
  using IntVector::IntVector;
};

class Cluster : public IntVector<Cluster, CLUSTER> {
 public:
  using IntVector::IntVector;
};

class VectorFloat : public TypedVector<VectorFloat, float, VECTORFLOAT> {
 public:
  using TypedVector::TypedVector;
  void setElementFromText(int index, const char* text) override;
  std::wstring elementToString(int index) const override;  // "%.8f", or the shortest exact fixed text
  std::wstring typeWord() const override { return L"float"; }
};

class VectorDouble : public TypedVector<VectorDouble, double, VECTORDOUBLE> {
 public:
  using TypedVector::TypedVector;
  void setElementFromText(int index, const char* text) override;
  std::wstring elementToString(int index) const override;  // "%.16f", or the shortest exact fixed text
  std::wstring typeWord() const override { return L"double"; }
};

class VectorBool : public TypedVector<VectorBool, bool, VECTORBOOL> {
 public:
  using TypedVector::TypedVector;
  void setElementFromText(int index, const char* text) override;  // true when atoi is 1
  std::wstring elementToString(int index) const override;         // "1" or "0"
};

class VectorString : public TypedVector<VectorString, std::wstring, VECTORSTRING> {
 public:
  using TypedVector::TypedVector;
  void setElementFromText(int index, const char* text) override;
  // Returned as stored; operator[] throws VectorException for an index outside 1..size.
  std::wstring elementToString(int index) const override { return (*this)[index]; }
  std::wstring typeWord() const override { return L"string"; }
};
