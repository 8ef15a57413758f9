/*
 * Creates plain containers and headless widgets; each widget is built inside the given container,
 * which takes ownership of it and replaces any widget it held, and the factory returns a reference
 * to the new widget.
 */
#include "framework/HeadlessWidgetFactory.h"

#include "framework/HeadlessPath.h"
#include "framework/HeadlessQuickIntArray.h"
#include "framework/HeadlessSlider.h"
#include "framework/HeadlessSpinner.h"
#include "framework/HeadlessSpringEmbedPreview.h"
#include "framework/ParameterContainer.h"

// The plan argument is not used; the new container starts with no owner and no widget.
std::unique_ptr<ParameterContainer> HeadlessWidgetFactory::createContainer(
    ExecutionManagerInterface* /*plan*/) const {
  return std::make_unique<ParameterContainer>();
}

ParameterSlider& HeadlessWidgetFactory::createSlider(ParameterContainer& container,
                                                     const std::wstring& caption) const {
  // The reference stays valid only while the container holds this widget; a later emplaceWidget on
  // the same container destroys it.
  return container.emplaceWidget<HeadlessSlider>(caption);
}

ParameterSpinner& HeadlessWidgetFactory::createSpinner(ParameterContainer& container,
                                                       const std::wstring& caption) const {
  return container.emplaceWidget<HeadlessSpinner>(caption);
}

ParameterPath& HeadlessWidgetFactory::createPath(ParameterContainer& container, const std::wstring& caption,
                                                 const std::wstring& message, const std::wstring& wildcard,
                                                 PathDialog dialog) const {
  // The dialog settings pass through unchanged; the path text starts empty.
  return container.emplaceWidget<HeadlessPath>(caption, message, wildcard, dialog);
}

ParameterQuickIntArray& HeadlessWidgetFactory::createQuickIntArray(ParameterContainer& container) const {
  // The grid and the preview take only the container; the grid's column label starts as "Values".
  return container.emplaceWidget<HeadlessQuickIntArray>();
}

ParameterSpringEmbedPreview& HeadlessWidgetFactory::createSpringEmbedPreview(
    ParameterContainer& container) const {
  return container.emplaceWidget<HeadlessSpringEmbedPreview>();
}
