#pragma once
#include <memory>
#include <string>

#include "framework/definitions/DefinitionModel.h"

class AnalysisPlan;
class HandlerCatalogue;
class HandlerContext;
class ZarnHandler;

// The new-handler and edit-handler actions of the planner around the model of
// a definition panel, without a window: what the definition window shows
// (title, accept label, description, "Pin Parameters", whether the panel may
// change the type-defining settings) and what accepting it does to the plan.
class HandlerDefinition {
 public:
  // A new handler of the type: title and description "New " + its display
  // name, the context named so and filled with the panel's defaults.
  HandlerDefinition(AnalysisPlan& plan, HandlerCatalogue& catalogue, int type);
  // The definition of a handler of the plan, loaded from its context.
  HandlerDefinition(AnalysisPlan& plan, ZarnHandler& handler);
  ~HandlerDefinition();

  const std::wstring& title() const { return title_; }
  const wchar_t* acceptLabel() const { return handler_ ? L"Accept" : L"Add"; }
  bool editable() const { return editable_; }
  int handlerType() const { return type_; }
  DefinitionPanel panel() const { return panel_; }
  DefinitionModel& model() { return *model_; }
  // The handler edited; null while a new one is defined.
  ZarnHandler* handler() const { return handler_; }

  // Stores the panel's values. New: creates the handler with its top-left
  // corner at view position (viewX, viewY) and registers it with the plan (throws
  // ZarnException, "Unknown ID!" for a type without a class, and leaves the
  // plan unchanged). Edit: the handler takes the context, description and
  // "Pin Parameters" and is laid out again. Returns the handler.
  ZarnHandler& accept();

  std::wstring description;
  bool pinParameters = false;
  // Where a new handler's top-left corner goes, in view coordinates.
  int viewX = 100;
  int viewY = 100;

 private:
  AnalysisPlan& plan_;
  ZarnHandler* handler_ = nullptr;
  int type_;
  DefinitionPanel panel_;
  std::unique_ptr<DefinitionModel> model_;
  std::unique_ptr<HandlerContext> context_;  // a new handler's, until accepted
  std::wstring title_;
  bool editable_ = true;
};
