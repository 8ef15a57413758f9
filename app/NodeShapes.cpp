/*
 * Holds the process's one ShapeSet and the canvases registered to show it. current() reads the
 * default set on first use, and apply() replaces it and pushes it to every registered canvas.
 */
#include "app/NodeShapes.h"

#include <algorithm>
#include <cstdio>

#include "app/NetworkViewCanvas.h"
#include "io/ProgramRoot.h"

NodeShapes& NodeShapes::instance() {
  static NodeShapes shapes;
  return shapes;
}

std::shared_ptr<const ShapeSet> NodeShapes::current() {
  if (!current_) {
    current_ = std::make_shared<const ShapeSet>(readShapeSet(ProgramRoot::get(), {}));
    for (const std::string& problem : current_->problems) std::fprintf(stderr, "%s\n", problem.c_str());
  }
  return current_;
}

void NodeShapes::apply(std::shared_ptr<const ShapeSet> shapes) {
  current_ = std::move(shapes);
  for (NetworkViewCanvas* view : views_) view->showShapes(*current_);
}

void NodeShapes::addView(NetworkViewCanvas* view) { views_.push_back(view); }

void NodeShapes::removeView(NetworkViewCanvas* view) {
  // Erase-remove drops every entry of the view, including duplicates.
  views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}
