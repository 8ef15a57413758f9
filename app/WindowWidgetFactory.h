#pragma once
#include "framework/HeadlessWidgetFactory.h"

class UserPaneManager;
class wxWindow;

// Creates the parameter containers of the Controls pane and the window
// versions of the slider, spinner, path, integer-grid and hierarchy widgets;
// the other widgets stay headless (their containers never show).
class WindowWidgetFactory : public HeadlessWidgetFactory {
 public:
  WindowWidgetFactory(wxWindow& controlsPane, UserPaneManager& panes)
      : controlsPane_(controlsPane), panes_(panes) {}

  std::unique_ptr<ParameterContainer> createContainer(ExecutionManagerInterface* plan) const override;
  ParameterSlider& createSlider(ParameterContainer& container, const std::wstring& caption) const override;
  ParameterSpinner& createSpinner(ParameterContainer& container, const std::wstring& caption) const override;
  ParameterPath& createPath(ParameterContainer& container, const std::wstring& caption,
                            const std::wstring& message, const std::wstring& wildcard,
                            PathDialog dialog) const override;
  ParameterQuickIntArray& createQuickIntArray(ParameterContainer& container) const override;
  ParameterHierarchy& createHierarchy(ParameterContainer& container) const override;
  ParameterHierarchySelection& createHierarchySelection(ParameterContainer& container) const override;
  ParameterDendrogram& createDendrogram(ParameterContainer& container) const override;

 private:
  wxWindow& controlsPane_;
  UserPaneManager& panes_;
};
