/*
 * Declares the widget factory for running without a window: containers are the base
 * ParameterContainer, which only records its shown, placed and highlighted state, and each widget
 * stores what it is set to or would show.
 */
#pragma once
#include "framework/ParameterWidgetFactory.h"

// Creates plain containers and headless widgets that only hold their values.
class HeadlessWidgetFactory : public ParameterWidgetFactory {
 public:
  // Returns an owned container, while the widget methods return references into the container they
  // are given.
  std::unique_ptr<ParameterContainer> createContainer(ExecutionManagerInterface* plan) const override;
  ParameterSlider& createSlider(ParameterContainer& container, const std::wstring& caption) const override;
  ParameterSpinner& createSpinner(ParameterContainer& container, const std::wstring& caption) const override;
  ParameterPath& createPath(ParameterContainer& container, const std::wstring& caption,
                            const std::wstring& message, const std::wstring& wildcard,
                            PathDialog dialog) const override;
  ParameterQuickIntArray& createQuickIntArray(ParameterContainer& container) const override;
  ParameterSpringEmbedPreview& createSpringEmbedPreview(ParameterContainer& container) const override;
};
