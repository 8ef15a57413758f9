#include "plan/HandlerRunState.h"

#include "framework/ZarnHandler.h"

namespace {

// An output to compute again, or an input whose source changed since: a
// handler without outputs (a saver, a viewer) is out of date through its inputs.
bool outOfDate(const ZarnHandler& handler) {
  for (int i = 0; i < handler.outputs.size(); ++i)
    if (handler.outputs[i].obsolete) return true;
  for (int i = 0; i < handler.inputs.size(); ++i) {
    const HandlerPin* source = handler.inputs[i].sourcePin();
    if (source && source->obsolete) return true;
  }
  return false;
}

}  // namespace

HandlerRunState handlerRunState(const ZarnHandler& handler, bool planRunning, bool working) {
  switch (handler.status()) {
    case RunStatus::FAILED:
      return HandlerRunState::FAILED;
    case RunStatus::DONE:
      return outOfDate(handler) ? HandlerRunState::OBSOLETE : HandlerRunState::DONE;
    case RunStatus::PENDING:
      break;
  }
  if (planRunning) return working ? HandlerRunState::RUNNING : HandlerRunState::WAITING;
  return outOfDate(handler) ? HandlerRunState::OBSOLETE : HandlerRunState::WAITING;
}

const wchar_t* runStateName(HandlerRunState state) {
  switch (state) {
    case HandlerRunState::WAITING: return L"waiting";
    case HandlerRunState::RUNNING: return L"running";
    case HandlerRunState::DONE: return L"done";
    case HandlerRunState::FAILED: return L"failed";
    case HandlerRunState::OBSOLETE: return L"obsolete";
  }
  return L"";
}
