/*
 * Passes a widget's change to the handler that owns its container, then asks that handler's plan
 * to repaint.
 */
#include "framework/ParameterWidget.h"

#include "framework/ExecutionManagerInterface.h"
#include "framework/ParameterContainer.h"
#include "framework/ZarnHandler.h"
#include "model/Exceptions.h"

void ParameterWidget::notifyChanged() {
  ZarnHandler* owner = container_->owner();
  if (!owner) throw ZarnException(L"Parameter owner is not specified!");
  owner->parametersChanged();
  // A handler that has no plan still gets parametersChanged, but nothing is repainted.
  if (owner->owner()) owner->owner()->requestRepaint();
}
