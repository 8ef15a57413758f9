/*
 * Indexes handler descriptions by type number and creates handlers through the creator function of
 * the description found for a type.
 */
#include "framework/HandlerFactory.h"

#include "model/Exceptions.h"

HandlerFactory::HandlerFactory(std::vector<const HandlerDescription*> descriptions)
    : descriptions_(std::move(descriptions)) {
  // A later description with the same type replaces the earlier one in the index, though both stay
  // in descriptions_.
  for (const HandlerDescription* description : descriptions_) byType_[description->type] = description;
}

const HandlerDescription* HandlerFactory::description(int type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<ZarnHandler> HandlerFactory::createHandler(ExecutionManagerInterface* owner,
                                                           std::unique_ptr<HandlerContext> context, int type,
                                                           int x, int y) const {
  const HandlerDescription* found = description(type);
  // The context is never moved on this path, so it is destroyed as the exception leaves the
  // function.
  if (!found) throw ZarnException(L"Unknown ID!");
  return found->create(owner, std::move(context), x, y);
}

std::vector<int> HandlerFactory::types() const {
  std::vector<int> types;
  // Map iteration yields each type once, in ascending order.
  for (const auto& entry : byType_) types.push_back(entry.first);
  return types;
}
