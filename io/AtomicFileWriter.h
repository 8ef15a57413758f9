#pragma once
#include <string>
#include <string_view>

// Writes a file so that its name only ever holds a complete version: the
// bytes go to a new temporary file in the target's folder, and commit()
// syncs it, renames it over the target and syncs the folder. After any
// failure, and when the object goes away without commit(), the temporary file
// is removed and the target is as it was.
//
// A replaced file keeps its permissions (and its owner and group where the
// system allows); a new one gets 0666 less the umask, as a plain create. A
// target that exists but cannot be written fails as a plain open would. A
// symbolic link is followed: the file it names is replaced, the link stays.
// A target that is not a regular file (a device, a pipe) is written in place.
//
// The one place through which the program writes files.
class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Creates the temporary file for path; false when it cannot (see errorText).
  bool open(const std::string& path);
  // False once any write failed; later writes are ignored.
  bool write(std::string_view bytes);
  // Puts the written file under the target's name; false when a write, the
  // sync or the rename failed, and then nothing changed.
  bool commit();
  // Removes the temporary file; the target stays as it was.
  void discard();

  // The system's text for the first failure.
  std::string errorText() const;

  // Writes bytes as the whole new content of path; on failure returns false
  // and sets error to the system's text. created tells whether the temporary
  // file could be made (a failure before any byte was written).
  static bool writeFile(const std::string& path, std::string_view bytes, std::string& error,
                        bool* created = nullptr);

 private:
  void fail(int error);

  int fd_ = -1;
  bool inPlace_ = false;
  std::string target_;
  std::string temporary_;
  int error_ = 0;
};
