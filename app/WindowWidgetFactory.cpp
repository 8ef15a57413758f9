/*
 * Builds the window versions of parameter widgets inside parameterContainer objects. Value widgets
 * go through placeWidget, which constructs the widget in the container, makes it the container's
 * widget and has it end the container's gesture when the user lets go. Hierarchy widgets go
 * through placeHierarchyWidget, which builds them on the container's inner panel. The hierarchy,
 * the dendrogram, the network view and the layout preview first make their container a view of the
 * views area. The last two do this through viewerHost, which also gives their GL view a parent and
 * a way to be placed.
 */
#include "app/WindowWidgetFactory.h"

#include <utility>

#include "app/HierarchyWidgets.h"
#include "app/ViewsArea.h"
#include "app/WxNetworkEdit.h"
#include "app/WxSpringEmbedPreview.h"
#include "app/parameterContainer.h"
#include "app/parameterDendrogram.h"
#include "app/parameterHierarchy.h"
#include "app/parameterHierarchySelection.h"
#include "app/parameterPath.h"
#include "app/parameterQuickIntArray.h"
#include "app/parameterSlider.h"
#include "app/parameterSpinner.h"
#include "plan/AnalysisPlan.h"

namespace {

// Ends the container's gesture when the user lets go of the window or one inside it.
void endGestureOnLettingGo(wxWindow& window, parameterContainer& container) {
  window.Bind(wxEVT_LEFT_UP, [&container](wxMouseEvent& event) {
    // Skip keeps the control's own handling of the release, and the gesture ends as well.
    event.Skip();
    container.endGesture();
  });
  window.Bind(wxEVT_KILL_FOCUS, [&container](wxFocusEvent& event) {
    event.Skip();
    container.endGesture();
  });
  // The recursion covers children such as a spinner's text box, so letting go over any part of the
  // widget ends the gesture. Only children that exist at this call are covered.
  for (wxWindow* child : window.GetChildren()) endGestureOnLettingGo(*child, container);
}

// Creates the widget W in the container and puts its window in place.
template <typename W, typename... Args>
W& placeWidget(ParameterContainer& container, Args&&... args) {
  W& widget = container.emplaceWidget<W>(std::forward<Args>(args)...);
  parameterContainer::of(container).setWidget(widget);
  endGestureOnLettingGo(widget, parameterContainer::of(container));
  return widget;
}

// Creates a window-layer hierarchy widget in the container's widget area;
// a picture makes the container a viewer first.
template <typename W, typename Create>
W& placeHierarchyWidget(ParameterContainer& container, Create create, ViewsArea* views = nullptr) {
  parameterContainer& window = parameterContainer::of(container);
  // The container becomes a view before the widget is created on its inner panel.
  if (views) window.becomeView(*views);
  W& widget = create(container, window.innerPanel());
  window.setWidget(*panelOf(widget));
  return widget;
}

}  // namespace

std::unique_ptr<ParameterContainer> WindowWidgetFactory::createContainer(
    ExecutionManagerInterface* plan) const {
  // A plan that is not an AnalysisPlan, or a null plan, gives the container a null plan.
  return std::make_unique<parameterContainer>(controlsPane_, panes_, dynamic_cast<AnalysisPlan*>(plan));
}

ParameterSlider& WindowWidgetFactory::createSlider(ParameterContainer& container,
                                                   const std::wstring& caption) const {
  return placeWidget<parameterSlider>(container, caption);
}

ParameterSpinner& WindowWidgetFactory::createSpinner(ParameterContainer& container,
                                                     const std::wstring& caption) const {
  return placeWidget<parameterSpinner>(container, caption);
}

ParameterPath& WindowWidgetFactory::createPath(ParameterContainer& container, const std::wstring& caption,
                                               const std::wstring& message, const std::wstring& wildcard,
                                               PathDialog dialog) const {
  return placeWidget<parameterPath>(container, caption, message, wildcard, dialog);
}

ParameterQuickIntArray& WindowWidgetFactory::createQuickIntArray(ParameterContainer& container) const {
  return placeWidget<parameterQuickIntArray>(container);
}

ParameterHierarchy& WindowWidgetFactory::createHierarchy(ParameterContainer& container) const {
  // The hierarchy and the dendrogram pass the views area, so their containers become views. The
  // hierarchy selection passes none and is not made a view.
  return placeHierarchyWidget<ParameterHierarchy>(container, createHierarchyWidget, &viewsArea_);
}

ParameterHierarchySelection& WindowWidgetFactory::createHierarchySelection(ParameterContainer& container) const {
  return placeHierarchyWidget<ParameterHierarchySelection>(container, createHierarchySelectionWidget);
}

ParameterDendrogram& WindowWidgetFactory::createDendrogram(ParameterContainer& container) const {
  return placeHierarchyWidget<ParameterDendrogram>(container, createDendrogramWidget, &viewsArea_);
}

ParameterNetworkEdit& WindowWidgetFactory::createNetworkEdit(ParameterContainer& container) const {
  return createWxNetworkEdit(container, viewerHost(container));
}

ParameterSpringEmbedPreview& WindowWidgetFactory::createSpringEmbedPreview(
    ParameterContainer& container) const {
  return createWxSpringEmbedPreview(container, viewerHost(container));
}

ViewHost WindowWidgetFactory::viewerHost(ParameterContainer& container) const {
  parameterContainer& window = parameterContainer::of(container);
  // The host starts as a copy of views_ with its own parent and place set. place captures the
  // container by reference, so the container must still exist when the view is placed.
  window.becomeView(viewsArea_);
  ViewHost host = views_;
  host.parent = window.innerPanel();
  host.place = [&window](wxWindow& view) { window.setWidget(view); };
  return host;
}
