/*
 * Replaces a file by writing a hidden temporary file in the target's folder, syncing it and
 * renaming it over the target, so the target holds either its old bytes or its new ones. A target
 * that exists but is not a regular file is written in place instead. error_ keeps the first errno
 * met. discard, which the destructor also runs, closes and unlinks any temporary file that is
 * left.
 */
#include "io/AtomicFileWriter.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // "a/b" gives "a", "/b" gives "/", and "b" gives ".".
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symbolic links ends at (it need not exist yet).
std::string followLinks(std::string path) {
  // Stops after 40 links and returns the path it reached; a relative link is resolved against the
  // folder of the link that holds it.
  for (int depth = 0; depth < 40; ++depth) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    char target[PATH_MAX];
    // readlink writes no terminator, so the length it returns bounds the string.
    const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
    if (length < 0) return path;
    const std::string link(target, static_cast<size_t>(length));
    path = link[0] == '/' ? link : folderOf(path) + "/" + link;
  }
  return path;
}

mode_t currentUmask() {
  // The mask can only be read by setting it, so it is set to 0 and put straight back.
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// The owner and group of the replaced file, as far as the process may give them.
void keepOwner(int fd, const struct stat& status) {
  if (fchown(fd, status.st_uid, status.st_gid) == 0) return;
  if (fchown(fd, static_cast<uid_t>(-1), status.st_gid) == 0) return;
}

void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // some file systems cannot sync a folder; the rename is done either way
  ::close(fd);
}

}  // namespace

AtomicFileWriter::~AtomicFileWriter() { discard(); }

void AtomicFileWriter::fail(int error) {
  if (error_ == 0) error_ = error;
}

bool AtomicFileWriter::open(const std::string& path) {
  discard();
  error_ = 0;
  target_ = followLinks(path);
  struct stat existing;
  const bool exists = stat(target_.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    inPlace_ = true;
    fd_ = ::open(target_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) fail(errno);
    return fd_ >= 0;
  }
  // A read-only file is refused here, because rename needs only folder permission and would
  // replace the file anyway.
  if (exists && access(target_.c_str(), W_OK) != 0) {
    fail(errno);
    return false;
  }
  const size_t slash = target_.rfind('/');
  const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
  // Room for the dot and the suffix within the longest name a folder takes.
  temporary_ = folderOf(target_) + "/." + name.substr(0, 200) + ".XXXXXX";
  // mkostemp replaces the six Xs inside temporary_ itself, so the string holds the real name for
  // rename and unlink.
  fd_ = mkostemp(temporary_.data(), O_CLOEXEC);
  if (fd_ < 0) {
    fail(errno);
    temporary_.clear();
    return false;
  }
  if (exists) {
    keepOwner(fd_, existing);
    if (fchmod(fd_, existing.st_mode & 07777) != 0) fail(errno);
  } else if (fchmod(fd_, 0666 & ~currentUmask()) != 0) {
    fail(errno);
  }
  if (error_ != 0) {
    discard();
    return false;
  }
  return true;
}

bool AtomicFileWriter::write(std::string_view bytes) {
  if (fd_ < 0 || error_ != 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      // Partial writes and interrupted calls repeat until every byte is written.
      if (errno == EINTR) continue;
      fail(errno);
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool AtomicFileWriter::commit() {
  if (fd_ < 0) return false;
  // The data reaches the disk before the name points at it.
  if (error_ == 0 && !inPlace_ && fsync(fd_) != 0) fail(errno);
  if (::close(fd_) != 0) fail(errno);
  fd_ = -1;
  if (inPlace_) return error_ == 0;
  if (error_ == 0 && rename(temporary_.c_str(), target_.c_str()) != 0) fail(errno);
  if (error_ != 0) {
    discard();
    return false;
  }
  // Cleared so that a later discard does not unlink the name that was just renamed away.
  temporary_.clear();
  syncFolder(folderOf(target_));
  return true;
}

void AtomicFileWriter::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  inPlace_ = false;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
}

std::string AtomicFileWriter::errorText() const { return std::strerror(error_); }

bool AtomicFileWriter::writeFile(const std::string& path, std::string_view bytes, std::string& error,
                                 bool* created) {
  AtomicFileWriter file;
  const bool opened = file.open(path);
  // *created reports whether open succeeded, even when write or commit then fails.
  if (created) *created = opened;
  if (opened && file.write(bytes) && file.commit()) return true;
  error = file.errorText();
  return false;
}
