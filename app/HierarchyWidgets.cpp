/*
 * Bridges the framework's hierarchy, hierarchy-selection and dendrogram widget interfaces to wx
 * panels. Each widget class creates its panel in the parent window when it is constructed and
 * forwards calls to it through a PanelHold. Once the panel is gone, the widget does nothing.
 * Widgets are created inside the container through emplaceWidget, and panelOf recovers a widget's
 * panel by checking the widget's dynamic type.
 */
#include "app/HierarchyWidgets.h"

#include <wx/weakref.h>

#include "app/parameterDendrogram.h"
#include "app/parameterHierarchy.h"
#include "app/parameterHierarchySelection.h"
#include "framework/ParameterContainer.h"
#include "framework/ParameterDendrogram.h"
#include "framework/ParameterHierarchy.h"
#include "framework/ParameterHierarchySelection.h"

namespace {

// A widget's hold on its panel: destroys it with the widget, forgets it when
// wx destroys it first.
template <typename Panel>
class PanelHold {
 public:
  explicit PanelHold(Panel* panel) : panel_(panel) {}
  PanelHold(const PanelHold&) = delete;
  PanelHold& operator=(const PanelHold&) = delete;
  // The weak reference turns null when wx destroys the panel first, so the panel is never
  // destroyed twice.
  ~PanelHold() {
    if (panel_) panel_->Destroy();
  }
  Panel* get() const { return panel_.get(); }

 private:
  wxWeakRef<Panel> panel_;
};

class HierarchyWidget : public ParameterHierarchy {
 public:
  HierarchyWidget(ParameterContainer& container, wxWindow* parent)
      : ParameterHierarchy(container), panel(new parameterHierarchy(parent, container)) {}

  void showTree(TreeNode* tree, const VectorString* labels, const SimpleDouble* threshold,
                baseRepresentation* representation, TreeNode* selectedNode) override {
    // Each forwarded call checks the panel first, since its parent may have destroyed it while the
    // widget lives on.
    if (panel.get()) panel.get()->showTree(tree, labels, threshold, representation, selectedNode);
  }
  void refresh() override {
    if (panel.get()) panel.get()->render();
  }
  // Attaching or detaching only re-renders what the panel already shows.
  void attached(bool) override { refresh(); }

  PanelHold<parameterHierarchy> panel;
};

class HierarchySelectionWidget : public ParameterHierarchySelection {
 public:
  HierarchySelectionWidget(ParameterContainer& container, wxWindow* parent)
      : ParameterHierarchySelection(container), panel(new parameterHierarchySelection(parent)) {}

  void showSelection(const HierarchySelection& selection) override {
    if (panel.get()) panel.get()->showSelection(selection);
  }

  PanelHold<parameterHierarchySelection> panel;
};

class DendrogramWidget : public ParameterDendrogram {
 public:
  DendrogramWidget(ParameterContainer& container, wxWindow* parent)
      : ParameterDendrogram(container), panel(new parameterDendrogram(parent, container)) {}

  void setTreeData(const DendrogramData& data) override {
    if (panel.get()) panel.get()->setTreeData(data);
  }
  void refresh() override {
    if (panel.get()) panel.get()->render();
  }
  void attached(bool) override { refresh(); }

  PanelHold<parameterDendrogram> panel;
};

}  // namespace

ParameterHierarchy& createHierarchyWidget(ParameterContainer& container, wxWindow* parent) {
  // The container holds the widget; the returned reference stays valid while the container keeps
  // it.
  return container.emplaceWidget<HierarchyWidget>(parent);
}

ParameterHierarchySelection& createHierarchySelectionWidget(ParameterContainer& container, wxWindow* parent) {
  return container.emplaceWidget<HierarchySelectionWidget>(parent);
}

ParameterDendrogram& createDendrogramWidget(ParameterContainer& container, wxWindow* parent) {
  return container.emplaceWidget<DendrogramWidget>(parent);
}

parameterHierarchy* panelOf(ParameterHierarchy& widget) {
  // A widget of any other class gives null instead of a wrong cast.
  auto* made = dynamic_cast<HierarchyWidget*>(&widget);
  return made ? made->panel.get() : nullptr;
}

parameterHierarchySelection* panelOf(ParameterHierarchySelection& widget) {
  auto* made = dynamic_cast<HierarchySelectionWidget*>(&widget);
  return made ? made->panel.get() : nullptr;
}

parameterDendrogram* panelOf(ParameterDendrogram& widget) {
  auto* made = dynamic_cast<DendrogramWidget*>(&widget);
  return made ? made->panel.get() : nullptr;
}
