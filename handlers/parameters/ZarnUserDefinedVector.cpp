/*
 * A source handler whose integer-vector output is typed by the user into a list widget. VEC in the
 * context sits between the widget and the output. applyContext loads VEC into the list, and
 * parametersChanged writes the list back and marks the output obsolete. prepareRun publishes a
 * clone of VEC while the output is obsolete, and execution only reports completion.
 */
#include "handlers/parameters/ZarnUserDefinedVector.h"

#include "framework/ParameterContainer.h"
#include "framework/ParameterQuickIntArray.h"
#include "framework/ParameterWidgetFactory.h"
#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/ContextAccess.h"
#include "model/TypedVectors.h"

const ObjectKey<VectorInt> ZarnUserDefinedVector::kVec{L"VEC"};

const HandlerDescription& ZarnUserDefinedVector::describe() {
  static const HandlerDescription description{HT_USER_DEFINED_VECTOR,
                                              &createHandlerOf<ZarnUserDefinedVector>,
                                              HandlerKind::SOURCE_OR_SINK,
                                              L"User defined vector",
                                              L"",
                                              L"",
                                              DefinitionPanel::BLANK,
                                              {&kVec},
                                              {},
                                              {{L"User defined vector", L"vec", VECTORINT}}};
  return description;
}

ZarnUserDefinedVector::ZarnUserDefinedVector(ExecutionManagerInterface* owner,
                                             std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(describe(), owner, orEmptyContext(std::move(context)), x, y) {
  const ParameterWidgetFactory& widgets = ParameterWidgetFactory::instance();
  auto container = widgets.createContainer(owner);
  list_ = &widgets.createQuickIntArray(*container);
  // Label shown above the list's column.
  list_->setColumnLabel(L"Clusters:");
  addParameterContainer(std::move(container));
  // Comes before applyContext, which dereferences VEC's object.
  kVec.ensure(*this->context());
  applyContext();
}

void ZarnUserDefinedVector::applyContext() { list_->loadVector(*kVec.object(*context())); }

void ZarnUserDefinedVector::parametersChanged() {
  // Stored under VEC's name, which is where kVec.object later reads it.
  context()->setParameter(kVec.name, list_->toVector());
  markOutputsObsolete(*this);
}

void ZarnUserDefinedVector::prepareRun() {
  ZarnHandler::prepareRun();
  // The clone is published, so the context keeps VEC's own object.
  if (outputs[0].obsolete)
    publish(kVec.object(*context())->clone(), outputs[0]);
  else
    log(L"Using previously constructed vector.\n");
}
