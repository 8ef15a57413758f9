/*
 * An entry is either a pair of plan-text snapshots, applied with restorePlan, or a list of box
 * moves that only sets positions. done_ splits the entries into done and undone, and push drops
 * the undone tail. gesture_ lets consecutive changes from one parameter source merge into one
 * entry.
 */
#include "plan/PlanHistory.h"

#include "framework/ZarnHandler.h"
#include "plan/AnalysisPlan.h"

void PlanHistory::record(const std::function<void()>& edit) {
  std::string before = plan_.planText();
  edit();
  std::string after = plan_.planText();
  if (after != before) push({std::move(before), std::move(after), {}});
}

void PlanHistory::recordParameter(const void* source, const std::function<void()>& change) {
  // Merging needs the same source and nothing undone, so that the last entry is the one just done.
  const bool gathering = source == gesture_ && done_ == entries_.size() && done_ > 0;
  std::string before = plan_.planText();
  change();
  std::string after = plan_.planText();
  if (after == before) return;
  // Merging also needs the plan to be unchanged since that entry; otherwise the change becomes a
  // new entry.
  if (gathering && entries_.back().after == before) {
    entries_.back().after = std::move(after);
    return;
  }
  push({std::move(before), std::move(after), {}});
  // This is set after push because push clears gesture_.
  gesture_ = source;
}

void PlanHistory::recordMoves(std::vector<Move> moves) {
  for (const Move& move : moves)
    if (move.from.x != move.to.x || move.from.y != move.to.y) return push({{}, {}, std::move(moves)});
}

void PlanHistory::push(Entry entry) {
  gesture_ = nullptr;
  entries_.resize(done_);
  entries_.push_back(std::move(entry));
  done_ = entries_.size();
}

bool PlanHistory::undo() {
  if (!canUndo()) return false;
  gesture_ = nullptr;
  apply(entries_[--done_], false);
  return true;
}

bool PlanHistory::redo() {
  if (!canRedo()) return false;
  gesture_ = nullptr;
  apply(entries_[done_++], true);
  return true;
}

void PlanHistory::apply(const Entry& entry, bool forward) {
  if (entry.moves.empty()) {
    plan_.restorePlan(forward ? entry.after : entry.before);
    return;
  }
  for (const Move& move : entry.moves) {
    auto handler = plan_.handlers().find(move.handlerId);
    // Handlers removed since the move are skipped.
    if (handler == plan_.handlers().end()) continue;
    const PlannerPoint& at = forward ? move.to : move.from;
    handler->second->x = at.x;
    handler->second->y = at.y;
  }
  // Moves bypass restorePlan, so the modified mark must be set here.
  plan_.setModified(true);
}
