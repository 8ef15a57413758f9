#pragma once

// Root of every data object and of what a data object may own as its attachment.
class streamable {
 public:
  virtual ~streamable() = default;
  virtual streamable* createEmpty() const { return new streamable(); }
};
