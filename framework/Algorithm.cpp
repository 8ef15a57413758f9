#include "framework/Algorithm.h"

#include "framework/PinOperations.h"

Algorithm::Algorithm(ExecutionManagerInterface* owner, int handlerType, const std::wstring& description,
                     std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(owner, 1, handlerType, x, y, std::move(context)) {
  this->description = description;
}

bool Algorithm::inputsReady() const { return ::inputsReady(inputs); }

void Algorithm::execute() {
  if (inputsReady()) run();
}
