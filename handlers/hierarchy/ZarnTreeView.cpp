/*
 * Feeds a dendrogram widget from the tree view's seven inputs, of which the first two are
 * required. The constructor creates a parameter container with the dendrogram widget, keeps a
 * pointer to the widget, and hands the container over. execute gathers the inputs into a
 * DendrogramData, checks it by building a DendrogramLayout, and then passes it to the widget. Any
 * connection change or new input data blanks the widget until the next execute. setThreshold
 * writes a clicked value back through the slider that feeds pin kThresholdPin.
 */
#include "handlers/hierarchy/ZarnTreeView.h"

#include "framework/ParameterContainer.h"
#include "framework/ParameterDendrogram.h"
#include "framework/ParameterWidgetFactory.h"
#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/HandlerInputs.h"
#include "framework/ExecutionManagerInterface.h"
#include "handlers/hierarchy/engine/DendrogramLayout.h"
#include "handlers/parameters/ZarnDoubleSliderParameter.h"
#include "model/HierarchyTree.h"
#include "model/SimpleValues.h"
#include "model/TypedVectors.h"

const HandlerDescription& ZarnTreeView::describe() {
  static const HandlerDescription description{
      HT_TREE_VIEW,
      &createHandlerOf<ZarnTreeView>,
      HandlerKind::CONVERSION,
      L"Hierarchy viewer (dendrogram)",
      L"",
      L"",
      DefinitionPanel::BLANK,
      {},
      {{L"Input tree hierarchy", L"tree", ObjectType::HIERARCHY_TREE},
       {L"Input dissimilarity", L"dissim", ObjectType::VECTORDOUBLE},
       {L"Reorder permutation", L"reorder", ObjectType::PERMUTATION, false},
       {L"Labels", L"lbl", ObjectType::VECTORSTRING, false},
       {L"Label colors", L"lcv", ObjectType::VECTORINT, false},
       {L"Treshold line", L"tresh", ObjectType::DOUBLE, false},
       {L"Side metric, usually partition density or similar", L"sm", ObjectType::VECTORDOUBLE, false}},
      {}};
  return description;
}

ZarnTreeView::ZarnTreeView(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                           int y)
    : ZarnHandler(describe(), owner, std::move(context), x, y) {
  const ParameterWidgetFactory& widgets = ParameterWidgetFactory::instance();
  auto container = widgets.createContainer(owner);
  // The widget reference is taken before the container is moved into addParameterContainer.
  dendrogram_ = &widgets.createDendrogram(*container);
  addParameterContainer(std::move(container));
}

void ZarnTreeView::execute() {
  // Nothing is shown until every required input is ready.
  if (!inputsReady(inputs)) return;
  DendrogramData data;
  data.tree = &inputObject<HierarchyTree>(*this, 0);
  data.dissimilarities = &inputObject<VectorDouble>(*this, 1);
  // The optional pins are read with input<>, unlike the two required ones.
  data.reorder = input<Permutation>(2);
  data.labels = input<VectorString>(3);
  data.labelColours = input<VectorInt>(4);
  data.threshold = input<SimpleDouble>(kThresholdPin);
  data.sideMetric = input<VectorDouble>(6);
  // The layout is built only for its checks and then discarded. A throw skips both setTreeData and
  // reportDone.
  DendrogramLayout checked(data);  // throws when the data does not fit the tree
  dendrogram_->setTreeData(data);
  reportDone();
}

bool ZarnTreeView::setThreshold(double value) {
  const HandlerPin* source = inputs[kThresholdPin].sourcePin();
  // Only a ZarnDoubleSliderParameter at the other end of the threshold stream is accepted. An
  // unconnected pin has no source, so the method returns false.
  auto* slider = source ? dynamic_cast<ZarnDoubleSliderParameter*>(&source->handler()) : nullptr;
  if (!slider) return false;
  slider->setValue(value);
  // A repaint is requested only when an owner exists.
  if (owner()) owner()->requestRepaint();
  return true;
}

void ZarnTreeView::pinConnected(HandlerPin& pin) {
  ZarnHandler::pinConnected(pin);
  // Only input pins blank the widget. pinDisconnected routes here as well.
  if (pin.isInput()) dendrogram_->setTreeData({});
}

void ZarnTreeView::inputChanged(HandlerPin& pin) {
  ZarnHandler::inputChanged(pin);
  // Data shown from the old input no longer matches, so the widget is cleared.
  dendrogram_->setTreeData({});
}
