#include "framework/ParameterWidgetFactory.h"

#include "framework/HeadlessWidgetFactory.h"

namespace {
std::unique_ptr<ParameterWidgetFactory>& installed() {
  static std::unique_ptr<ParameterWidgetFactory> factory = std::make_unique<HeadlessWidgetFactory>();
  return factory;
}
}  // namespace

const ParameterWidgetFactory& ParameterWidgetFactory::instance() { return *installed(); }

void ParameterWidgetFactory::install(std::unique_ptr<ParameterWidgetFactory> factory) {
  installed() = factory ? std::move(factory) : std::make_unique<HeadlessWidgetFactory>();
}
