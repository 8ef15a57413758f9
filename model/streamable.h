#pragma once
#include <istream>
#include <ostream>

// Root of every data object: an empty base with the binary stream slots.
// No operation of the program opens a binary stream; the slots are no-ops.
class streamable {
 public:
  virtual ~streamable() = default;
  virtual streamable* createEmpty() const { return new streamable(); }
  virtual void readBinary(std::istream& /*in*/) {}
  virtual void writeBinary(std::ostream& /*out*/) const {}
};
