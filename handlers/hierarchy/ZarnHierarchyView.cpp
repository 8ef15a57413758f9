/*
 * Implements the hierarchy viewer handler, which owns two parameter widgets: the picture and the
 * selection panel. It reads its display settings from the handler context. On execute it lays out
 * the input TreeNode tree, publishes the selected leaves and the threshold cut, and shows the
 * picture. The picture state (tree, labels, threshold, layout and picked node) is kept between
 * executions so that pick and relayout can work on it, and any input change or connection empties
 * it. A mouse pick writes SEL_NODE into the context and marks the outputs obsolete, so the next
 * execute publishes again.
 */
#include "handlers/hierarchy/ZarnHierarchyView.h"

#include "framework/ParameterContainer.h"
#include "framework/ExecutionManagerInterface.h"
#include "framework/ParameterHierarchy.h"
#include "framework/ParameterHierarchySelection.h"
#include "framework/ParameterWidgetFactory.h"
#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "framework/definitions/HierarchyEditorDefinition.h"
#include "handlers/ContextAccess.h"
#include "handlers/HandlerInputs.h"
#include "handlers/hierarchy/engine/HierarchySelectionTexts.h"
#include "handlers/hierarchy/engine/NodeTexts.h"
#include "handlers/hierarchy/engine/boxRepresentation.h"
#include "handlers/hierarchy/engine/splitBoxRepresentation.h"
#include "model/Exceptions.h"
#include "model/TreeNode.h"

namespace {
// Chooses the layout class from the display type: 0 gives boxRepresentation and 1 gives
// splitBoxRepresentation. Any other value throws a ZarnException.
std::unique_ptr<baseRepresentation> representationOf(int displayType, int displayDepth) {
  if (displayType == 0) return std::make_unique<boxRepresentation>(displayDepth);
  if (displayType == 1) return std::make_unique<splitBoxRepresentation>(displayDepth);
  throw ZarnException(L"Unspecified display type.");
}

}  // namespace

const HandlerDescription& ZarnHierarchyView::describe() {
  static const HandlerDescription description{
      HT_HIERARCHY_VIEW,
      &createHandlerOf<ZarnHierarchyView>,
      HandlerKind::CONVERSION,
      L"Hierarchy viewer (complex view)",
      L"",
      L"",
      DefinitionPanel::HIERARCHY_EDITOR,
      {},
      {{L"Input hierarchy", L"hie", ObjectType::TREE_NODE},
       {L"Labels", L"lbl", ObjectType::VECTORSTRING, false},
       {L"Treshold line", L"tresh", ObjectType::DOUBLE, false}},
      {{L"Cluster of selected elements", L"clu", ObjectType::PARTITION},
       {L"Cut partition", L"par", ObjectType::PARTITION}}};
  return description;
}

ZarnHierarchyView::ZarnHierarchyView(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context,
                                     int x, int y)
    : ZarnHandler(describe(), owner, orEmptyContext(std::move(context)), x, y) {
  const ParameterWidgetFactory& widgets = ParameterWidgetFactory::instance();
  auto pictureContainer = widgets.createContainer(owner);
  // picture_ and selection_ point to widgets inside containers that the handler then holds through
  // addParameterContainer.
  picture_ = &widgets.createHierarchy(*pictureContainer);
  pictureContainer->setGroup(L"picture");
  addParameterContainer(std::move(pictureContainer));
  auto selectionContainer = widgets.createContainer(owner);
  selection_ = &widgets.createHierarchySelection(*selectionContainer);
  selectionContainer->setGroup(L"selection");
  addParameterContainer(std::move(selectionContainer));
  // The settings are read only once both widgets exist.
  readContext();
}

ZarnHierarchyView::~ZarnHierarchyView() = default;

void ZarnHierarchyView::readContext() {
  const HandlerContext* c = context();
  displayType_ = HierarchyEditorDefinition::kDisplayType.read(c);
  displayDepth_ = HierarchyEditorDefinition::kDisplayDepth.read(c);
  // SEL_NODE holds the node id plus one. For example, a stored 4 selects node id 3, and pick
  // stores the value back the same way.
  selectedId_ = HierarchyEditorDefinition::kSelectedNode.read(c) - 1;
}

void ZarnHierarchyView::applyContext() {
  readContext();
  // New settings change the layout and the selection, so both outputs must be computed again.
  markOutputsObsolete(*this);
}

void ZarnHierarchyView::parametersChanged() { markOutputsObsolete(*this); }

void ZarnHierarchyView::execute() {
  // Without ready inputs nothing is published and done is not reported.
  if (!inputsReady(inputs)) return;
  // The work is redone only when an output is obsolete; otherwise execute just reports done.
  if (outputs[0].obsolete || outputs[1].obsolete) {
    // This call is kept only for its throw, because the raw input<TreeNode> pointer read on the
    // next line would otherwise be used unchecked.
    inputObject<TreeNode>(*this, 0);  // throws unless the input holds a tree
    TreeNode& root = *input<TreeNode>(0);
    const VectorString* labels = input<VectorString>(1);
    // Labels are optional; when they are given, requireLabelsFor checks them against the tree
    // before any layout is built.
    if (labels) requireLabelsFor(*labels, root);
    const SimpleDouble* threshold = input<SimpleDouble>(2);
    auto representation = representationOf(displayType_, displayDepth_);
    representation->buildLayout(&root);

    // The partition has one entry per leaf, all set to 0 first. Leaf ids start at 0, so leaf id
    // maps to entry id+1, and ids at or beyond leafCount are skipped. For example, with 4 leaves
    // and leaves {1,2} under the picked node, the result is (0,1,1,0).
    auto selection = std::make_unique<Partition>(root.leafCount);
    selection->fill(0);
    for (int id : TreeNode::leafIdsUnder(&root, selectedId_))
      if (id < root.leafCount) (*selection)[id + 1] = 1;
    publish(selection.release(), outputs[0]);
    // Without a threshold the cut output is not published.
    if (threshold) publish(root.partitionAtHeight(static_cast<float>(threshold->value)), outputs[1]);

    // The picture state is stored only after both outputs have been published, so a throw earlier
    // in this block leaves the members as they were.
    representation_ = std::move(representation);
    tree_ = &root;
    labels_ = labels;
    threshold_ = threshold;
    // The picked node is looked up again by id in the current tree rather than kept from an
    // earlier one.
    selectedNode_ = TreeNode::find(&root, selectedId_);
    showPicture();
  }
  // Done is reported as well when nothing was obsolete.
  reportDone();
}

void ZarnHierarchyView::showPicture() {
  // Passes the current state to the picture widget; after emptyPicture all of it is null.
  picture_->showTree(tree_, labels_, threshold_, representation_.get(), selectedNode_);
}

void ZarnHierarchyView::emptyPicture() {
  // Drops the pointers into input data that may be replaced, along with the layout built on that
  // data, and then draws the empty picture.
  tree_ = nullptr;
  labels_ = nullptr;
  threshold_ = nullptr;
  selectedNode_ = nullptr;
  representation_.reset();
  showPicture();
}

TreeNode* ZarnHierarchyView::pick(float x, float y) {
  // While no tree is shown, representation_ may be null, so the method returns before using it.
  if (!tree_) return nullptr;
  // A miss sets selectedNode_ to null, which clears the highlight but leaves selectedId_ and
  // SEL_NODE unchanged.
  selectedNode_ = representation_->hitTest(x, y);
  if (selectedNode_) {
    selection_->showSelection(selectionTexts(*selectedNode_, labels_));
    selectedId_ = selectedNode_->id;
    // Stores id+1, so a later readContext selects the same node again.
    HierarchyEditorDefinition::kSelectedNode.store(*context(), selectedId_ + 1);
    parametersChanged();
    // The handler can have no owner, so the repaint request is guarded.
    if (owner()) owner()->requestRepaint();
  }
  showPicture();
  return selectedNode_;
}

void ZarnHierarchyView::relayout() {
  if (!tree_) return;
  // The layout starts from the picked node when there is one, and from the root otherwise.
  representation_->buildLayout(selectedNode_ ? selectedNode_ : tree_);
  showPicture();
}

void ZarnHierarchyView::pinConnected(HandlerPin& pin) {
  ZarnHandler::pinConnected(pin);
  // Only a change on an input pin empties the picture; connecting an output keeps it.
  if (pin.isInput()) emptyPicture();
}

void ZarnHierarchyView::inputChanged(HandlerPin& pin) {
  ZarnHandler::inputChanged(pin);
  // New input data makes the stored pointers stale, so the picture is emptied straight away.
  emptyPicture();
}
