#pragma once
#include <functional>
#include <memory>

#include "framework/ParameterWidget.h"

class Network;
class Partition;
class VectorInt;

// Which elements a partition from the view's selection covers.
enum class SelectionPartition { NODES, LINKS };

// The view in which the network viewer shows and edits a network. The
// handler checks every vector against the network before handing it over:
// a colour vector has an element for each node (or each edge, in the
// network's line order), a visibility vector one for each edge.
class ParameterNetworkEdit : public ParameterWidget {
 public:
  using ParameterWidget::ParameterWidget;

  // Creates the view if there is none yet; called when a run starts.
  virtual void prepareView() = 0;
  // Shows the network (null empties the view). The network must outlive its
  // showing; the view writes the user's edits into it.
  virtual void showNetwork(Network* network) = 0;
  // Node colours packed red | green << 8 | blue << 16; null: grey.
  virtual void showNodeColours(const VectorInt* colours) = 0;
  // Edge colours as node colours; null: grey. Arcs keep their colours.
  virtual void showEdgeColours(const VectorInt* colours) = 0;
  // Edges whose element is 0 are hidden; null shows every edge.
  virtual void showEdgeVisibility(const Partition* visibility) = 0;
  // Edges whose element is not 0 are shown selected (a pick in another
  // viewer of the plan); null, or no such edge, leaves the selection to the user.
  virtual void showEdgeHighlight(const Partition* highlight) = 0;
  // Drops the view (before the plan's page closes).
  virtual void releaseView() = 0;

  // Where the view hands a partition made from its selection (1 for a
  // selected element, 0 for the others): set by the owning handler.
  std::function<void(SelectionPartition, std::unique_ptr<Partition>)> selectionPartitionMade;
};
