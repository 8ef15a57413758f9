/*
 * Stores and looks up a handler's parameter objects in its key-ordered map, which owns each stored
 * object.
 */
#include "framework/HandlerContext.h"

void HandlerContext::setParameter(const std::wstring& key, std::unique_ptr<ZarnObject> object) {
  parameters_[key] = std::move(object);
}

ZarnObject* HandlerContext::getParameter(const std::wstring& key) const {
  auto it = parameters_.find(key);
  return it == parameters_.end() ? nullptr : it->second.get();
}
