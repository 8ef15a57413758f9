/*
 * Answers whether a handler type uses a context key by name, checking its own keys first, then its
 * definition panel's keys.
 */
#include "framework/HandlerDescription.h"

#include "framework/definitions/DefinitionModel.h"

bool HandlerDescription::knowsKey(const std::wstring& key) const {
  for (const ContextKeyBase* own : keys)
    if (key == own->name) return true;
  for (const ContextKeyBase* panelKey : createDefinitionModel(panel)->keys())
    if (key == panelKey->name) return true;
  return false;
}
