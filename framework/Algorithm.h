#pragma once
#include "framework/ZarnHandler.h"

// A handler that computes its outputs from its inputs (kind 1): each step it
// runs once its inputs are ready.
class Algorithm : public ZarnHandler {
 public:
  Algorithm(ExecutionManagerInterface* owner, int handlerType, const std::wstring& description,
            std::unique_ptr<HandlerContext> context, int x, int y);

  // The work of the handler; must end with reportDone() or reportFailure().
  virtual void run() = 0;
  virtual bool inputsReady() const;

  void execute() override;
};
