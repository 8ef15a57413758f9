#include "framework/HandlerFactory.h"

#include "model/Exceptions.h"

HandlerFactory::HandlerFactory(std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries) creators_[entry.type] = entry.create;
}

std::unique_ptr<ZarnHandler> HandlerFactory::createHandler(ExecutionManagerInterface* owner,
                                                           std::unique_ptr<HandlerContext> context, int type,
                                                           int x, int y) const {
  auto it = creators_.find(type);
  if (it == creators_.end()) throw ZarnException(L"Unknown ID!");
  return it->second(owner, std::move(context), x, y);
}

std::vector<int> HandlerFactory::types() const {
  std::vector<int> types;
  for (const auto& entry : creators_) types.push_back(entry.first);
  return types;
}
