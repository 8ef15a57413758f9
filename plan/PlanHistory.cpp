#include "plan/PlanHistory.h"

#include "framework/ZarnHandler.h"
#include "plan/AnalysisPlan.h"

void PlanHistory::record(const std::function<void()>& edit) {
  std::string before = plan_.planText();
  edit();
  std::string after = plan_.planText();
  if (after != before) push({std::move(before), std::move(after), 0, {}, {}});
}

void PlanHistory::recordMove(int handlerId, PlannerPoint from, PlannerPoint to) {
  if (from.x != to.x || from.y != to.y) push({{}, {}, handlerId, from, to});
}

void PlanHistory::push(Entry entry) {
  entries_.resize(done_);
  entries_.push_back(std::move(entry));
  done_ = entries_.size();
}

bool PlanHistory::undo() {
  if (!canUndo()) return false;
  apply(entries_[--done_], false);
  return true;
}

bool PlanHistory::redo() {
  if (!canRedo()) return false;
  apply(entries_[done_++], true);
  return true;
}

void PlanHistory::apply(const Entry& entry, bool forward) {
  if (entry.handlerId == 0) {
    plan_.restorePlan(forward ? entry.after : entry.before);
    return;
  }
  auto handler = plan_.handlers().find(entry.handlerId);
  if (handler == plan_.handlers().end()) return;
  const PlannerPoint& at = forward ? entry.to : entry.from;
  handler->second->x = at.x;
  handler->second->y = at.y;
  plan_.setModified(true);
}
