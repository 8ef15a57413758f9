#pragma once
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "framework/HandlerContext.h"
#include "framework/ZarnHandler.h"

class ExecutionManagerInterface;

// Creates handlers by type number (the catalogue's factory), for the planner
// and for reading plan files. Every handler class has the constructor
//   H(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y)
// and is listed as {type, &HandlerFactory::create<H>}.
class HandlerFactory {
 public:
  using Creator = std::unique_ptr<ZarnHandler> (*)(ExecutionManagerInterface* owner,
                                                   std::unique_ptr<HandlerContext> context, int x, int y);
  struct Entry {
    int type;
    Creator create;
  };

  HandlerFactory(std::initializer_list<Entry> entries);

  // A new handler of the type's class, owning the context. Throws
  // ZarnException "Unknown ID!" for a type without a class (the context is
  // deleted).
  std::unique_ptr<ZarnHandler> createHandler(ExecutionManagerInterface* owner,
                                             std::unique_ptr<HandlerContext> context, int type, int x,
                                             int y) const;
  bool hasClass(int type) const { return creators_.count(type) != 0; }
  // Every type with a class, ascending.
  std::vector<int> types() const;

  template <typename H>
  static std::unique_ptr<ZarnHandler> create(ExecutionManagerInterface* owner,
                                             std::unique_ptr<HandlerContext> context, int x, int y) {
    return std::make_unique<H>(owner, std::move(context), x, y);
  }

 private:
  std::map<int, Creator> creators_;
};
