#pragma once
#include <functional>
#include <string>
#include <vector>

#include "plan/PlannerGeometry.h"

class AnalysisPlan;

// Undo and redo of a plan's edits. An edit of the plan's handlers, streams or
// definitions is kept as the plan's text before and after it, so undoing a
// delete brings the handler back under its id with its context and streams;
// a box move is kept as the box's two positions, which leaves the plan's
// results alone. A new edit drops what could be redone.
class PlanHistory {
 public:
  explicit PlanHistory(AnalysisPlan& plan) : plan_(plan) {}

  // Runs the edit; when it changed the plan's text, it is the edit to undo.
  void record(const std::function<void()>& edit);
  // Runs a change of a parameter widget (source: the widget) as record does;
  // changes from one source that follow each other, with no other edit and
  // no endGesture() between them, are one edit (a slider dragged, a path typed).
  void recordParameter(const void* source, const std::function<void()>& change);
  // The user let go of a widget: its next change is an edit of its own.
  void endGesture() { gesture_ = nullptr; }
  // Boxes dragged together: each handler id from one position to another.
  struct Move {
    int handlerId;
    PlannerPoint from, to;
  };
  void recordMoves(std::vector<Move> moves);

  bool canUndo() const { return done_ > 0; }
  bool canRedo() const { return done_ < entries_.size(); }
  // Takes back the last edit done / does again the last edit undone; false
  // when there is none.
  bool undo();
  bool redo();

 private:
  struct Entry {
    std::string before, after;  // the plan's text; both empty for moves
    std::vector<Move> moves;
  };
  void apply(const Entry& entry, bool forward);
  void push(Entry entry);

  AnalysisPlan& plan_;
  const void* gesture_ = nullptr;  // the source whose changes the last entry gathers
  std::vector<Entry> entries_;
  size_t done_ = 0;  // entries_[0, done_) are done, the rest undone
};
