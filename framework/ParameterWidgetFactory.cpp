/*
 * Holds the one process-wide widget factory and makes the base factory's hierarchy, dendrogram and
 * network-edit widgets as headless ones inside the given container. install swaps the held
 * factory, so a reference from instance stays valid only until the next install.
 */
#include "framework/ParameterWidgetFactory.h"

#include "framework/HeadlessDendrogram.h"
#include "framework/HeadlessHierarchy.h"
#include "framework/HeadlessHierarchySelection.h"
#include "framework/HeadlessNetworkEdit.h"
#include "framework/HeadlessWidgetFactory.h"
#include "framework/ParameterContainer.h"

namespace {
// The function-local static creates the headless factory on first use, so instance never
// dereferences an empty pointer.
std::unique_ptr<ParameterWidgetFactory>& installed() {
  static std::unique_ptr<ParameterWidgetFactory> factory = std::make_unique<HeadlessWidgetFactory>();
  return factory;
}
}  // namespace

const ParameterWidgetFactory& ParameterWidgetFactory::instance() { return *installed(); }

void ParameterWidgetFactory::install(std::unique_ptr<ParameterWidgetFactory> factory) {
  // A null argument puts a fresh headless factory back rather than leaving the slot empty.
  installed() = factory ? std::move(factory) : std::make_unique<HeadlessWidgetFactory>();
}

ParameterHierarchy& ParameterWidgetFactory::createHierarchy(ParameterContainer& container) const {
  // The container holds the new widget; the reference stays valid while the container keeps it.
  return container.emplaceWidget<HeadlessHierarchy>();
}

ParameterHierarchySelection& ParameterWidgetFactory::createHierarchySelection(ParameterContainer& container) const {
  return container.emplaceWidget<HeadlessHierarchySelection>();
}

ParameterDendrogram& ParameterWidgetFactory::createDendrogram(ParameterContainer& container) const {
  return container.emplaceWidget<HeadlessDendrogram>();
}

ParameterNetworkEdit& ParameterWidgetFactory::createNetworkEdit(ParameterContainer& container) const {
  return container.emplaceWidget<HeadlessNetworkEdit>();
}
