#pragma once
#include <utility>

#include "app/GLCanvasIntermediatePanel.h"
#include "framework/HeadlessWidgetFactory.h"

class UserPaneManager;
class ViewsArea;
class wxWindow;

// Creates the parameter containers of the Controls pane and the window
// versions of the slider, spinner, path, integer-grid and hierarchy widgets,
// the network view and the layout preview. The containers of the pictures
// (network view, layout preview, dendrogram, box view) become pages of the
// views area.
class WindowWidgetFactory : public HeadlessWidgetFactory {
 public:
  WindowWidgetFactory(wxWindow& controlsPane, UserPaneManager& panes, ViewsArea& viewsArea, ViewHost views)
      : controlsPane_(controlsPane), panes_(panes), viewsArea_(viewsArea), views_(std::move(views)) {}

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
  ParameterNetworkEdit& createNetworkEdit(ParameterContainer& container) const override;
  ParameterSpringEmbedPreview& createSpringEmbedPreview(ParameterContainer& container) const override;

 private:
  // The container made a viewer, and the host of a GL view filling it.
  ViewHost viewerHost(ParameterContainer& container) const;

  wxWindow& controlsPane_;
  UserPaneManager& panes_;
  ViewsArea& viewsArea_;
  ViewHost views_;
};
