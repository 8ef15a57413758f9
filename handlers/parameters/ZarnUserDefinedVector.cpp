#include "handlers/parameters/ZarnUserDefinedVector.h"

#include "framework/ParameterContainer.h"
#include "framework/ParameterQuickIntArray.h"
#include "framework/ParameterWidgetFactory.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/ContextAccess.h"
#include "handlers/PinDeclaration.h"
#include "model/TypedVectors.h"

ZarnUserDefinedVector::ZarnUserDefinedVector(ExecutionManagerInterface* owner,
                                             std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(owner, 0, HT_USER_DEFINED_VECTOR, x, y, orEmptyContext(std::move(context))) {
  outputs.append(1);
  declarePin(outputs[0], L"User defined vector", L"vec", VECTORINT);
  const ParameterWidgetFactory& widgets = ParameterWidgetFactory::instance();
  auto container = widgets.createContainer(owner);
  list_ = &widgets.createQuickIntArray(*container);
  list_->setColumnLabel(L"Clusters:");
  addParameterContainer(std::move(container));
  if (!this->context()->parameter<VectorInt>(L"VEC"))
    this->context()->setParameter(L"VEC", std::make_unique<VectorInt>());
  applyContext();
}

void ZarnUserDefinedVector::applyContext() { list_->loadVector(*context()->parameter<VectorInt>(L"VEC")); }

void ZarnUserDefinedVector::parametersChanged() {
  context()->setParameter(L"VEC", list_->toVector());
  markOutputsObsolete(*this);
}

void ZarnUserDefinedVector::prepareRun() {
  ZarnHandler::prepareRun();
  if (outputs[0].obsolete)
    publish(context()->parameter<VectorInt>(L"VEC")->clone(), outputs[0]);
  else
    log(L"Using previously constructed vector.\n");
}
