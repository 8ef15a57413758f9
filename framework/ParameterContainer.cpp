/*
 * Builds the container's caption and passes show and refresh requests on to its widget when one
 * exists.
 */
#include "framework/ParameterContainer.h"

#include "framework/ZarnHandler.h"

std::wstring ParameterContainer::caption() const {
  const std::wstring handler = owner_ ? owner_->description : std::wstring();
  // Without an owner the handler part is empty, giving ": step factor" for that group, or an empty
  // caption without a group.
  return group_.empty() ? handler : handler + L": " + group_;
}

void ParameterContainer::setShown(bool shown) {
  // A call with the current state returns early and does not reach the widget.
  if (shown_ == shown) return;
  shown_ = shown;
  if (widget_) widget_->shownChanged(shown);
}

void ParameterContainer::placeInPane(bool shown) {
  // Placing again only repeats setShown, since placed_ is already set.
  placed_ = true;
  setShown(shown);
}

void ParameterContainer::refreshParameter() {
  if (widget_) widget_->refresh();
}

void ParameterContainer::deferredRefreshParameter() {
  if (widget_) widget_->deferredRefresh();
}
