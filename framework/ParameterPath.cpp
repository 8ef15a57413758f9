/*
 * Turns a file chosen in the path widget's dialog into the form the plan stores, using the owning
 * handler's plan folder.
 */
#include "framework/ParameterPath.h"

#include "framework/ExecutionManagerInterface.h"
#include "framework/ParameterContainer.h"
#include "framework/ZarnHandler.h"
#include "io/PlanFolder.h"

std::wstring ParameterPath::storedForm(const std::wstring& chosen) const {
  const ZarnHandler* handler = container().owner();
  // With no owning handler, or a handler without a plan, the chosen text comes back unchanged.
  if (!handler || !handler->owner()) return chosen;
  return PlanFolder::storedForm(chosen, handler->owner()->planFolder());
}
