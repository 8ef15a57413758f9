#pragma once
#include <memory>

#include "framework/ZarnHandler.h"

class ParameterNetworkEdit;

// Shows the network of its input in a 3D view, with node and edge colours
// and edge visibility from optional vectors. It reports done once the
// network is shown and every connected vector is applied. A vector shorter
// than the network is a reported failure.
//
// Its outputs hold partitions of the view's selection, 1 for a selected
// element and 0 for the others: "Node selection" over the vertices, "Link
// selection" over the network's lines in their order. The view's commands
// publish them; a run publishes empty ones where there are none current.
class ZarnNetworkEditor : public ZarnHandler {
 public:
  static const HandlerDescription& describe();

  ZarnNetworkEditor(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y);
  ~ZarnNetworkEditor() override;

  void applyContext() override {}
  // Creates the view before the first run.
  void prepareRun() override;
  void execute() override;
  void pinConnected(HandlerPin& pin) override;
  // Input 0 empties the view and the next run shows it again with every
  // vector; inputs 1-3 take their vector back (grey, every edge shown).
  void pinDisconnected(HandlerPin& pin) override;
  void inputChanged(HandlerPin& pin) override;
  void removing() override;

  // The view changed the shown network: every other consumer of the input's
  // source (a saver, say) is told, so that the next run uses the edit. The
  // producer is left alone: rerunning it would discard the edit.
  void parametersChanged() override;

  ParameterNetworkEdit& view() const { return *view_; }

 private:
  enum Input {
    NETWORK = 0,
    NODE_COLOURS = 1,
    EDGE_COLOURS = 2,
    EDGE_VISIBILITY = 3,
    EDGE_HIGHLIGHT = 4,
    INPUT_COUNT = 5
  };
  enum Output { NODE_SELECTION = 0, LINK_SELECTION = 1 };

  // Publishes a partition of zeros on each selection output that is obsolete.
  void publishEmptySelections();

  // Applies each connected vector whose data is current and not applied yet.
  void applyAvailable();
  void apply(int input);
  void forget(int input);

  ParameterNetworkEdit* view_;
  bool applied_[INPUT_COUNT] = {};  // NETWORK: the network is shown
};
