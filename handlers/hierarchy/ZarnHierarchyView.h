#pragma once
#include <memory>

#include "framework/ZarnHandler.h"

class ParameterHierarchy;
class ParameterHierarchySelection;
class SimpleDouble;
class TreeNode;
class VectorString;
class baseRepresentation;

// Shows a TreeNode tree as nested boxes (DISP_TYPE 0 box layout, 1 split
// layout, DISP_DEPTH levels) and publishes the leaves of the picked node
// (SEL_NODE, 1-based; -1 none) and, given a threshold, the cut of the tree at it.
class ZarnHierarchyView : public ZarnHandler {
 public:
  static const HandlerDescription& describe();

  ZarnHierarchyView(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y);
  ~ZarnHierarchyView() override;

  // Re-reads DISP_TYPE, DISP_DEPTH and SEL_NODE; the outputs become obsolete.
  void applyContext() override;
  void parametersChanged() override;
  // With ready inputs and an obsolete output: lays the tree out, publishes
  // "clu" and (given a threshold) "par", shows the picture; then reports
  // done. A bad display type or depth, or labels fewer than the leaves, are
  // reported failures.
  void execute() override;
  // A stream attached or detached on an input, or new input data, empties the picture.
  void pinConnected(HandlerPin& pin) override;
  void pinDisconnected(HandlerPin& pin) override { pinConnected(pin); }
  void inputChanged(HandlerPin& pin) override;

  // Picks the node of the box under the normalised picture point (a left
  // press): the picture highlights it, the selection panel shows it, SEL_NODE
  // holds it and the outputs become obsolete. Outside every box only the
  // highlight is cleared. Nothing happens while no tree is shown. Returns the
  // node picked, or null.
  TreeNode* pick(float x, float y);
  // Lays out the subtree of the picked node, or the whole tree when none is
  // picked (a double click), while a tree is shown.
  void relayout();

  int displayType() const { return displayType_; }
  int displayDepth() const { return displayDepth_; }
  int selectedId() const { return selectedId_; }
  ParameterHierarchy& picture() const { return *picture_; }
  ParameterHierarchySelection& selectionPanel() const { return *selection_; }

 private:
  void readContext();
  void emptyPicture();
  void showPicture();

  int displayType_ = 0;
  int displayDepth_ = 5;
  int selectedId_ = -1;  // the id of the picked node (SEL_NODE - 1)
  ParameterHierarchy* picture_;
  ParameterHierarchySelection* selection_;
  std::unique_ptr<baseRepresentation> representation_;  // the layout shown, if any
  // What the picture shows (the input data, not owned); no tree while empty.
  TreeNode* tree_ = nullptr;
  const VectorString* labels_ = nullptr;
  const SimpleDouble* threshold_ = nullptr;
  TreeNode* selectedNode_ = nullptr;
};
