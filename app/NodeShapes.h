#pragma once
#include <memory>
#include <vector>

#include "view/ShapeSet.h"

class NetworkViewCanvas;

// The node shapes every network view draws: the default shape until the
// Textures pane applies its list, then that list. Views made later take the
// current shapes too. One per process, on the window thread.
class NodeShapes {
 public:
  static NodeShapes& instance();

  // The current shapes; at first use the default shape alone is read (its
  // problems go to standard error).
  std::shared_ptr<const ShapeSet> current();
  // Makes shapes current and shows them in every view.
  void apply(std::shared_ptr<const ShapeSet> shapes);

  void addView(NetworkViewCanvas* view);
  void removeView(NetworkViewCanvas* view);

 private:
  NodeShapes() = default;
  std::shared_ptr<const ShapeSet> current_;
  std::vector<NetworkViewCanvas*> views_;
};
