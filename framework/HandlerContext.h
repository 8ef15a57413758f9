#pragma once
#include <memory>
#include <string>

#include "io/ParameterMap.h"

// A handler's named parameters: data objects under upper-case keys, kept in
// key order. A key may hold no object.
class HandlerContext {
 public:
  using Parameters = ParameterMap;

  // Replaces (and deletes) whatever the key held.
  void setParameter(const std::wstring& key, std::unique_ptr<ZarnObject> object);
  // The object under the key, or null.
  ZarnObject* getParameter(const std::wstring& key) const;
  // The object under the key if it is a T, else null.
  template <typename T>
  T* parameter(const std::wstring& key) const {
    return dynamic_cast<T*>(getParameter(key));
  }
  bool contains(const std::wstring& key) const { return parameters_.count(key) != 0; }

  Parameters::const_iterator begin() const { return parameters_.begin(); }
  Parameters::const_iterator end() const { return parameters_.end(); }
  int size() const { return static_cast<int>(parameters_.size()); }
  // For the XML context writer and reader.
  const Parameters& parameters() const { return parameters_; }
  Parameters& parameters() { return parameters_; }

  std::wstring name;  // catalogue name given at definition; not saved

 private:
  Parameters parameters_;
};
