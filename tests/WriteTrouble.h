#pragma once
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/TempDir.h"

// What makes a write fail, set up in a child process so that the test
// process keeps its limits and mounts.
enum class WriteTrouble {
  NONE,              // the writer itself throws
  FILE_SIZE_LIMIT,   // RLIMIT_FSIZE of 1000 bytes: writes beyond fail with EFBIG
  FULL_DEVICE,       // a 64 KiB tmpfs: writes fail with ENOSPC
  READ_ONLY_FOLDER,  // the tmpfs remounted read-only after the old file was written
};

// The bytes of the file a failed write should have left untouched.
inline const std::string kOldContent = "the previous version\n";

namespace write_trouble {

inline bool writeAll(int fd, const std::string& text) {
  return write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

inline bool writeMap(const char* file, const std::string& text) {
  std::ofstream out(file);
  out << text;
  return static_cast<bool>(out.flush());
}

// A private mount namespace (with a user namespace when the process may not
// make one by itself) and a tmpfs of 64 KiB on folder. Empty, or why not.
inline std::string mountSmallFilesystem(const std::string& folder) {
  if (unshare(CLONE_NEWNS) != 0) {
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
    if (!writeMap("/proc/self/setgroups", "deny") ||
        !writeMap("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !writeMap("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return "cannot map the user namespace";
  }
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("private mounts: ") + std::strerror(errno);
  if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
    return std::string("mount tmpfs: ") + std::strerror(errno);
  return "";
}

}  // namespace write_trouble

// The sorted names in folder.
inline std::string fileNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
  return text;
}

// Writes kOldContent to folder/name, sets up the trouble, runs attempt (which
// writes folder/name) and tells what came of it: the exception's text (or
// "(no exception)"), whether the old file is byte-identical, and the files in
// the folder. Runs in a child process; "skipped: " and the reason when the
// trouble cannot be made here.
inline std::string attemptWrite(const TempDir& folder, const std::string& name, WriteTrouble trouble,
                                const std::function<void(const std::string& path)>& attempt) {
  int channel[2];
  if (pipe(channel) != 0) return "skipped: pipe";
  const pid_t child = fork();
  if (child < 0) return "skipped: fork";
  if (child == 0) {
    close(channel[0]);
    std::string report;
    const std::string path = folder.path(name);
    if (trouble == WriteTrouble::FULL_DEVICE || trouble == WriteTrouble::READ_ONLY_FOLDER) {
      const std::string reason = write_trouble::mountSmallFilesystem(folder.root());
      if (!reason.empty()) {
        write_trouble::writeAll(channel[1], "skipped: " + reason);
        _exit(0);
      }
    }
    folder.write(name, kOldContent);
    if (trouble == WriteTrouble::READ_ONLY_FOLDER)
      mount(nullptr, folder.root().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
    if (trouble == WriteTrouble::FILE_SIZE_LIMIT) {
      signal(SIGXFSZ, SIG_IGN);
      rlimit limit{1000, 1000};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    try {
      attempt(path);
      report = "(no exception)";
    } catch (const std::exception& e) {
      report = e.what();
    }
    report += "\nold file " + std::string(readWholeFile(path) == kOldContent ? "kept" : "changed");
    report += "\nfiles: " + fileNames(folder.root());
    write_trouble::writeAll(channel[1], report);
    _exit(0);
  }
  close(channel[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return report;
}
