#pragma once
#include <memory>
#include <string>

#include "framework/ParameterPath.h"

class ExecutionManagerInterface;
class ParameterContainer;
class ParameterDendrogram;
class ParameterHierarchy;
class ParameterHierarchySelection;
class ParameterNetworkEdit;
class ParameterQuickIntArray;
class ParameterSlider;
class ParameterSpinner;
class ParameterSpringEmbedPreview;

// Creates the parameter containers and widgets of handlers. The program
// installs the factory of its window layer at start-up; until then (and in
// batch runs and tests) the headless factory is in use.
//
// A handler constructor typically does:
//   auto container = ParameterWidgetFactory::instance().createContainer(owner);
//   slider_ = &ParameterWidgetFactory::instance().createSlider(*container, L"Value:");
//   addParameterContainer(std::move(container));
class ParameterWidgetFactory {
 public:
  virtual ~ParameterWidgetFactory() = default;

  // A container for the controls pane of the plan.
  virtual std::unique_ptr<ParameterContainer> createContainer(ExecutionManagerInterface* plan) const = 0;
  // Each widget is created inside the container, which then holds it.
  virtual ParameterSlider& createSlider(ParameterContainer& container, const std::wstring& caption) const = 0;
  virtual ParameterSpinner& createSpinner(ParameterContainer& container,
                                          const std::wstring& caption) const = 0;
  virtual ParameterPath& createPath(ParameterContainer& container, const std::wstring& caption,
                                    const std::wstring& message, const std::wstring& wildcard,
                                    PathDialog dialog) const = 0;
  virtual ParameterQuickIntArray& createQuickIntArray(ParameterContainer& container) const = 0;
  virtual ParameterSpringEmbedPreview& createSpringEmbedPreview(ParameterContainer& container) const = 0;
  // The hierarchy pictures; headless ones until the window layer draws them.
  virtual ParameterHierarchy& createHierarchy(ParameterContainer& container) const;
  virtual ParameterHierarchySelection& createHierarchySelection(ParameterContainer& container) const;
  virtual ParameterDendrogram& createDendrogram(ParameterContainer& container) const;
  // The 3D view of the network viewer; a headless one unless the window layer makes it.
  virtual ParameterNetworkEdit& createNetworkEdit(ParameterContainer& container) const;

  static const ParameterWidgetFactory& instance();
  // Replaces the factory in use (null restores the headless one).
  static void install(std::unique_ptr<ParameterWidgetFactory> factory);
};
