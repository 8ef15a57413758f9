/*
 * In new mode the definition owns a fresh context filled with the panel's defaults. In edit mode
 * the handler's context is loaded into the model. accept() writes the model back: an edit updates
 * the handler in place, while a new handler gets the context and passes to the plan through
 * registerHandler. Both paths mark the plan modified.
 */
#include "plan/HandlerDefinition.h"

#include "framework/HandlerCatalogue.h"
#include "framework/HandlerContext.h"
#include "framework/HandlerFactory.h"
#include "framework/ZarnHandler.h"
#include "model/Exceptions.h"
#include "plan/AnalysisPlan.h"

HandlerDefinition::HandlerDefinition(AnalysisPlan& plan, HandlerCatalogue& catalogue, int type)
    : plan_(plan),
      type_(type),
      panel_(definitionPanelFor(type, plan.factory())),
      model_(createDefinitionModel(panel_)),
      context_(std::make_unique<HandlerContext>()) {
  description = catalogue.displayName(type);
  title_ = L"New " + description;
  context_->name = description;
  model_->initContext(*context_);
}

HandlerDefinition::HandlerDefinition(AnalysisPlan& plan, ZarnHandler& handler)
    : plan_(plan),
      handler_(&handler),
      type_(handler.handlerType()),
      panel_(definitionPanelFor(type_, plan.factory())),
      model_(createDefinitionModel(panel_)),
      title_(L"Edit " + handler.description),
      editable_(handler.isDefinitionEditable()) {
  description = handler.description;
  pinParameters = handler.pinParameters;
  // A handler without a context leaves the model at its own initial values.
  if (handler.context()) model_->loadContext(*handler.context());
}

HandlerDefinition::~HandlerDefinition() = default;

ZarnHandler& HandlerDefinition::accept() {
  if (handler_) {
    if (handler_->context()) model_->storeContext(*handler_->context());
    handler_->description = description;
    handler_->refreshPanelCaptions();
    handler_->pinParameters = pinParameters;
    handler_->applyContext();
    // The description may have changed, so the box is laid out again.
    handler_->layout.valid = false;
    plan_.setModified(true);
    return *handler_;
  }
  // The check comes before context_ is stored or moved, so a throw leaves both the plan and this
  // definition as they were.
  if (!plan_.factory().description(type_)) throw ZarnException(L"Unknown ID!");
  model_->storeContext(*context_);
  std::unique_ptr<ZarnHandler> created = plan_.factory().createHandler(
      &plan_, std::move(context_), type_, viewX - plan_.offsetX, viewY - plan_.offsetY);
  created->description = description;
  created->refreshPanelCaptions();
  created->pinParameters = pinParameters;
  // From here the plan owns the handler. handler_ is now set, so a second accept() takes the edit
  // branch and acceptLabel() reads "Accept".
  handler_ = created.release();
  plan_.registerHandler(handler_);
  plan_.setModified(true);
  return *handler_;
}
