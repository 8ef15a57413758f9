#pragma once
#include <utility>

#include "app/GLCanvasIntermediatePanel.h"
#include "framework/HeadlessWidgetFactory.h"

class UserPaneManager;
class wxWindow;

// Creates the parameter containers of the Controls pane and the window
// versions of the slider, spinner, path, integer-grid and hierarchy widgets,
// the network view and the layout preview.
class WindowWidgetFactory : public HeadlessWidgetFactory {
 public:
  WindowWidgetFactory(wxWindow& controlsPane, UserPaneManager& panes, ViewHost views)
      : controlsPane_(controlsPane), panes_(panes), views_(std::move(views)) {}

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
  // The network viewer's view and the layout preview go where views says.
  ParameterNetworkEdit& createNetworkEdit(ParameterContainer& container) const override;
  ParameterSpringEmbedPreview& createSpringEmbedPreview(ParameterContainer& container) const override;

 private:
  wxWindow& controlsPane_;
  UserPaneManager& panes_;
  ViewHost views_;
};
