#pragma once
#include <map>
#include <memory>
#include <vector>

#include "framework/HandlerContext.h"
#include "framework/HandlerDescription.h"
#include "framework/ZarnHandler.h"

class ExecutionManagerInterface;

// Creates handlers by type number from the descriptions of the handler
// classes, for the planner and for reading plan files.
class HandlerFactory {
 public:
  // The descriptions outlive the factory; one per type number.
  explicit HandlerFactory(std::vector<const HandlerDescription*> descriptions);

  // A new handler of the type's class, owning the context. Throws
  // ZarnException "Unknown ID!" for a type without a class (the context is
  // deleted).
  std::unique_ptr<ZarnHandler> createHandler(ExecutionManagerInterface* owner,
                                             std::unique_ptr<HandlerContext> context, int type, int x,
                                             int y) const;
  bool hasClass(int type) const { return byType_.count(type) != 0; }
  // The description of the type's class, or null.
  const HandlerDescription* description(int type) const;
  // In the order given.
  const std::vector<const HandlerDescription*>& descriptions() const { return descriptions_; }
  // Every type with a class, ascending.
  std::vector<int> types() const;

 private:
  std::vector<const HandlerDescription*> descriptions_;
  std::map<int, const HandlerDescription*> byType_;
};
