/*
 * Keeps copies of modified plans in a session folder for each run, and finds the copies that
 * earlier runs left. The constructor first claims, by flock, every session folder whose lock no
 * program holds, and then makes and locks its own folder. leftovers() reads the claimed folders
 * and discardLeftovers() deletes them. update() compares the open plans with copies_, keyed by
 * plan pointer, and writes plan-N.xap with the plan text and plan-N.path with its UTF-8 file name;
 * N stays the same for a plan as long as it keeps a copy. The destructor removes the session's own
 * folder and releases the claimed locks.
 */
#include "plan/PlanRecovery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "io/AtomicFileWriter.h"
#include "model/TextConversion.h"
#include "plan/AnalysisPlan.h"

namespace fs = std::filesystem;

namespace {

const char kLock[] = "lock";
const char kSessionPrefix[] = "session-";

// Names a copy file: session "S", number 3 and ".xap" give "S/plan-3.xap".
std::string copyFile(const std::string& session, int number, const char* extension) {
  return session + "/plan-" + std::to_string(number) + extension;
}

// The lock of a session, taken without waiting; -1 when another program holds it.
int lockSession(const std::string& session) {
  const int fd = ::open((session + "/" + kLock).c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return -1;
  // The lock is held for as long as fd stays open, and a session that another program holds fails
  // here at once.
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
  ::close(fd);
  return -1;
}

std::string readText(const std::string& path) {
  // A file that does not open yields an empty string, so a missing .path file reads as a plan
  // without a file name.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::string PlanRecovery::defaultFolder() {
  std::string cache;
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // A relative XDG_CACHE_HOME is ignored; with neither variable absolute the result is empty,
  // which the constructor takes as no folder, so nothing is kept.
  if (xdg && xdg[0] == '/')
    cache = xdg;
  else if (home && home[0] == '/')
    cache = std::string(home) + "/.cache";
  else
    return "";
  return cache + "/net.Zarnex/recovery";
}

PlanRecovery::PlanRecovery(const std::string& folder) : folder_(folder) {
  if (folder_.empty()) return;
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) return;
  fs::permissions(folder_, fs::perms::owner_all, error);
  // This runs before the session's own folder exists, so the program never claims itself; sessions
  // that another running program holds fail lockSession and are left alone.
  for (const std::string& session : lockedSessions()) {
    const int fd = lockSession(session);
    if (fd >= 0) claimed_.push_back({session, fd});
  }
  std::string session = folder_ + "/" + kSessionPrefix + "XXXXXX";
  if (!mkdtemp(session.data())) return;
  // Locked before it gets its name, so that no other program takes the new
  // session for one that was left.
  const std::string lockName = session + "/" + kLock;
  const int fd = ::open((lockName + ".new").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // Any failure undoes the half-made session, so no folder is left without a held lock; lock_
  // stays -1 and working() is false.
  if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0 || rename((lockName + ".new").c_str(), lockName.c_str()) != 0) {
    if (fd >= 0) ::close(fd);
    fs::remove_all(session, error);
    return;
  }
  session_ = session;
  lock_ = fd;
}

PlanRecovery::~PlanRecovery() {
  for (const Claimed& claimed : claimed_) ::close(claimed.lock);
  if (!working()) return;
  std::error_code error;
  fs::remove_all(session_, error);
  ::close(lock_);
}

std::vector<std::string> PlanRecovery::lockedSessions() const {
  struct Session {
    fs::file_time_type started;
    std::string folder;
  };
  std::vector<Session> sessions;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kSessionPrefix, 0) != 0) continue;
    const fs::path lock = entry.path() / kLock;
    const fs::file_time_type started = fs::last_write_time(lock, error);
    if (error) continue;  // being made, or not ours
    sessions.push_back({started, entry.path().string()});
  }
  std::sort(sessions.begin(), sessions.end(), [](const Session& a, const Session& b) {
    // Sessions with equal lock times are ordered by folder name, so the order does not change from
    // run to run.
    return a.started != b.started ? a.started < b.started : a.folder < b.folder;
  });
  std::vector<std::string> folders;
  for (const Session& session : sessions) folders.push_back(session.folder);
  return folders;
}

std::vector<RecoveredPlan> PlanRecovery::leftovers() const {
  std::vector<RecoveredPlan> plans;
  for (const Claimed& claimed : claimed_) {
    std::set<int> numbers;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(claimed.folder, error)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("plan-", 0) == 0 && entry.path().extension() == ".xap")
        numbers.insert(std::atoi(name.c_str() + 5));
    }
    // std::set keeps the numbers sorted, so copies come out in the order their numbers were handed
    // out; a name whose digits do not parse gives 0 from atoi.
    for (int number : numbers)
      plans.push_back({toWide(copyFile(claimed.folder, number, ".xap")),
                       fromUtf8(readText(copyFile(claimed.folder, number, ".path")))});
  }
  return plans;
}

void PlanRecovery::discardLeftovers() {
  for (const Claimed& claimed : claimed_) {
    std::error_code error;
    fs::remove_all(claimed.folder, error);
    ::close(claimed.lock);
  }
  claimed_.clear();
}

void PlanRecovery::remove(const Copy& copy) const {
  unlink(copyFile(session_, copy.number, ".xap").c_str());
  unlink(copyFile(session_, copy.number, ".path").c_str());
}

void PlanRecovery::update(const std::vector<AnalysisPlan*>& open) {
  if (!working()) return;
  // First pass: a plan that is closed or no longer modified (saved) loses its copy files and its
  // entry.
  for (auto it = copies_.begin(); it != copies_.end();) {
    const bool keep = std::find(open.begin(), open.end(), it->first) != open.end() && it->first->modified();
    if (keep) {
      ++it;
    } else {
      remove(it->second);
      it = copies_.erase(it);
    }
  }
  for (const AnalysisPlan* plan : open) {
    if (!plan->modified()) continue;
    std::string text;
    try {
      text = plan->planText();
    } catch (const std::exception&) {
      continue;
    }
    auto found = copies_.find(plan);
    const bool known = found != copies_.end();
    // Same text and same file name as the last copy: nothing to write.
    if (known && found->second.text == text && found->second.path == plan->path) continue;
    // A new plan takes the next number (1, then 2, and so on); a known plan keeps its number, so
    // its files are overwritten in place.
    const int number = known ? found->second.number : nextNumber_++;
    std::string error;
    // The .path file is written only for a new copy or a changed file name, and before the text; a
    // failed write leaves copies_ unchanged, so the next update tries again.
    if ((!known || found->second.path != plan->path) &&
        !AtomicFileWriter::writeFile(copyFile(session_, number, ".path"), toUtf8(plan->path), error))
      continue;
    if (!AtomicFileWriter::writeFile(copyFile(session_, number, ".xap"), text, error)) continue;
    copies_[plan] = {number, std::move(text), plan->path};
  }
}
