#pragma once
#include <map>
#include <string>
#include <vector>

class AnalysisPlan;

// A copy of a plan that was modified and not saved when its program ended
// without closing it (a crash, a kill, a power cut).
struct RecoveredPlan {
  std::wstring copy;  // the plan file to read
  std::wstring path;  // the plan's own file; empty for a plan never saved
};

// Keeps a copy of every modified, unsaved plan of the window in a recovery
// folder, so that a program that ends without closing its plans loses no
// edit. Each run of the program is a session: a subfolder that the running
// program holds locked and removes when it ends normally. A session folder
// that nobody holds was left by a program that did not end normally; its
// copies are offered at the next start.
//
// The window calls update() every kIntervalMs; the copies are written
// through AtomicFileWriter, so a kill during a copy leaves the one before.
class PlanRecovery {
 public:
  static constexpr int kIntervalMs = 1000;

  // $XDG_CACHE_HOME (when it is an absolute path), else $HOME/.cache,
  // followed by "/net.Zarnex/recovery".
  static std::string defaultFolder();

  // Starts a session in folder, creating the folders (readable by the user
  // only) as needed. Without a usable folder nothing is kept (see working()).
  explicit PlanRecovery(const std::string& folder);
  // Ends the session: its copies and its folder are removed.
  ~PlanRecovery();
  PlanRecovery(const PlanRecovery&) = delete;
  PlanRecovery& operator=(const PlanRecovery&) = delete;

  bool working() const { return lock_ >= 0; }

  // The copies that sessions left which no program holds, oldest session
  // first, each session's in the order its plans were copied.
  std::vector<RecoveredPlan> leftovers() const;
  // Removes the sessions that leftovers() lists.
  void discardLeftovers();

  // Brings the copies up to date with the open plans: a copy of each
  // modified plan whose file text changed since its last copy, and none of
  // the plans that are saved or no longer open. A plan whose text cannot be
  // made or written keeps its previous copy.
  void update(const std::vector<AnalysisPlan*>& open);

  // The session's folder (empty when not working).
  const std::string& sessionFolder() const { return session_; }

 private:
  struct Copy {
    int number;
    std::string text;
    std::wstring path;
  };
  // A session that no program held at the start; its lock is ours now.
  struct Claimed {
    std::string folder;
    int lock;
  };
  void remove(const Copy& copy) const;
  // The session folders with a lock, the oldest first.
  std::vector<std::string> lockedSessions() const;

  std::string folder_;
  std::vector<Claimed> claimed_;
  std::string session_;
  int lock_ = -1;
  int nextNumber_ = 1;
  std::map<const AnalysisPlan*, Copy> copies_;
};
