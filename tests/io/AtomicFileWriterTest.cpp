/*
 * Tests that files written by the text, network, element and project writers replace the old file
 * only when the write succeeds. A failed or interrupted write leaves the old content, plus no
 * temporary file, or only a hidden one after a kill. Other tests cover direct use of
 * AtomicFileWriter. Replacing a file keeps its permissions, and a new file gets what the umask
 * allows. A symbolic link is followed to its target, and devices are written in place. A writer
 * dropped without commit deletes its temporary file.
 */
#include "io/AtomicFileWriter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "io/ObjectFileWriter.h"
#include "io/ProjectFile.h"
#include "io/TextFileWriter.h"
#include "model/Network.h"
#include "model/TextConversion.h"
#include "model/npVector.h"
#include "tests/TempDir.h"
#include "tests/WriteTrouble.h"

namespace {

namespace fs = std::filesystem;

// A network whose file (some 600 KB) overflows the small file systems.
std::unique_ptr<Network> largeNetwork() {
  // A chain of 19999 edges over 20000 vertices, large enough for the small file systems to refuse
  // it.
  auto network = std::make_unique<Network>(20000);
  for (int v = 1; v < 20000; ++v) network->addLine(v, v + 1, LINE_EDGE, 0, 1.5);
  return network;
}

// Opens a real text writer and writes the given number of bytes before throwing. This makes the
// writer fail partway through, as opposed to the file system failing.
void writeTextThenThrow(const std::string& path, size_t bytes) {
  TextFileWriter out;
  if (!out.open(path)) throw std::runtime_error("cannot open");
  out.write(std::string(bytes, 'x'));
  throw std::runtime_error("stopped after " + std::to_string(bytes) + " bytes");
}

void writeNetwork(const std::string& path) { ObjectFileWriter::write(toWide(path), *largeNetwork()); }

void writePartition(const std::string& path) {
  Partition partition(40000);
  partition.fill(7);
  ObjectFileWriter::write(toWide(path), partition);
}

void writeProject(const std::string& path) {
  ProjectFile project;
  for (int i = 0; i < 3000; ++i) project.plans.push_back({L"plans/analysis-" + std::to_wstring(i) + L".xap", true});
  project.write(toWide(path));
}

void writeIncompleteNetwork(const std::string& path) {
  auto network = largeNetwork();
  // Dropping the z coordinates while x and y stay makes the network writer refuse the export. That
  // gives the incomplete-coordinates row.
  network->z.reset();
  ObjectFileWriter::write(toWide(path), *network);
}

TEST(AtomicFileWriter, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  struct Row {
    const char* name;
    WriteTrouble trouble;
    std::function<void(const std::string&)> write;
    // The quoted P in a message is replaced by the row's file path before comparing.
    std::string error;  // P stands for the path
  };
  // Each row gives a name for the trace, the file-system trouble to set up, the writing call, and
  // the expected message.
  const Row rows[] = {
      {"writer throws before any byte", WriteTrouble::NONE, [](auto& p) { writeTextThenThrow(p, 0); },
       "stopped after 0 bytes"},
      {"writer throws after 3 MiB", WriteTrouble::NONE, [](auto& p) { writeTextThenThrow(p, 3 << 20); },
       "stopped after 3145728 bytes"},
      {"network writer finds incomplete coordinates", WriteTrouble::NONE, writeIncompleteNetwork,
       "NETWriter::writeVerticesNET::x coordinates present, but not both y and z are present as well. "
       "Invalid export."},
      {"network file over the size limit", WriteTrouble::FILE_SIZE_LIMIT, writeNetwork,
       "NETWriter::write::cannot write \"P\": File too large."},
      {"element file over the size limit", WriteTrouble::FILE_SIZE_LIMIT, writePartition,
       "Cannot write element file \"P\": File too large."},
      {"network file on a full device", WriteTrouble::FULL_DEVICE, writeNetwork,
       "NETWriter::write::cannot write \"P\": No space left on device."},
      {"element file on a full device", WriteTrouble::FULL_DEVICE, writePartition,
       "Cannot write element file \"P\": No space left on device."},
      {"project file on a full device", WriteTrouble::FULL_DEVICE, writeProject,
       "Error: unable to write file \"P\": No space left on device"},
      {"network file in a read-only folder", WriteTrouble::READ_ONLY_FOLDER, writeNetwork,
       "NETWriter::write::cannot create \"P\": Read-only file system."},
      {"element file in a read-only folder", WriteTrouble::READ_ONLY_FOLDER, writePartition,
       "Cannot create element file \"P\": Read-only file system."},
      {"project file in a read-only folder", WriteTrouble::READ_ONLY_FOLDER, writeProject,
       "Error: unable to write file \"P\": Read-only file system"},
  };
  std::string skipped;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir folder;
    // attemptWrite gets the fresh folder, the file name, the trouble and the writing call. Its
    // report starts with "skipped: " when the needed file system is not available.
    const std::string report = attemptWrite(folder, "out.net", row.trouble, row.write);
    // rfind with position 0 matches only at the start, so this is a prefix test.
    if (report.rfind("skipped: ", 0) == 0) {
      // Skipped rows are collected rather than skipped at once, so the remaining rows still run
      // and are checked.
      skipped += std::string("\n") + row.name + ": " + report;
      continue;
    }
    std::string error = row.error;
    if (const size_t p = error.find("\"P\""); p != std::string::npos)
      error.replace(p + 1, 1, folder.path("out.net"));
    // Every failure must keep the old content and leave out.net as the only file in the folder.
    EXPECT_EQ(report, error + "\nold file kept\nfiles: out.net");
  }
  // The test is reported as skipped only after all rows have run, and the message lists every row
  // that lacked its file system.
  if (!skipped.empty()) GTEST_SKIP() << "rows without the file system they need:" << skipped;
}

TEST(AtomicFileWriter, ReplacesTheFileAndKeepsItsPermissions) {
  TempDir folder;
  const std::string path = folder.write("a.txt", kOldContent);
  // A mode other than the usual default, so the check below shows that the replacement copied the
  // old file's mode.
  chmod(path.c_str(), 0640);
  std::string error;
  ASSERT_TRUE(AtomicFileWriter::writeFile(path, "new", error)) << error;
  EXPECT_EQ(readWholeFile(path), "new");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
  // Only a.txt remains, so no temporary file is left after a successful replace.
  EXPECT_EQ(fileNames(folder.root()), "a.txt");

  // A new file: what a plain create gives.
  const mode_t mask = umask(022);
  ASSERT_TRUE(AtomicFileWriter::writeFile(folder.path("b.txt"), "b", error)) << error;
  umask(mask);
  EXPECT_EQ(fs::status(folder.path("b.txt")).permissions(), fs::perms(0644));
}

TEST(AtomicFileWriter, FollowsALinkAndWritesDevicesInPlace) {
  TempDir folder;
  fs::create_directory(folder.path("data"));
  const std::string target = folder.write("data/t.net", kOldContent);
  // The link target is relative, so it resolves against the folder holding the link.
  fs::create_symlink("data/t.net", folder.path("link.net"));
  std::string error;
  ASSERT_TRUE(AtomicFileWriter::writeFile(folder.path("link.net"), "new", error)) << error;
  EXPECT_TRUE(fs::is_symlink(folder.path("link.net")));
  EXPECT_EQ(readWholeFile(target), "new");
  // The temporary file is made next to the target, and none is left in the data folder.
  EXPECT_EQ(fileNames(folder.path("data")), "t.net");

  EXPECT_TRUE(AtomicFileWriter::writeFile("/dev/null", "new", error));
  // /dev/full is written in place and fails, and the error string gets the system's no-space text.
  EXPECT_FALSE(AtomicFileWriter::writeFile("/dev/full", "new", error));
  EXPECT_EQ(error, "No space left on device");
}

TEST(AtomicFileWriter, AWriterLeftWithoutCommitRemovesItsFile) {
  TempDir folder;
  {
    AtomicFileWriter file;
    ASSERT_TRUE(file.open(folder.path("a.txt")));
    EXPECT_TRUE(file.write("partial"));
    // fileNames joins the folder's names. A result the length of one temporary name, a dot
    // followed by the file name and six more characters, means exactly one temporary file exists
    // while the writer is open.
    EXPECT_EQ(fileNames(folder.root()).size(), std::string(".a.txt.XXXXXX").size()) << "one temporary file";
  }
  // Leaving the scope without commit removes the temporary file, so the folder is empty.
  EXPECT_EQ(fileNames(folder.root()), "");
}

TEST(AtomicFileWriter, AKilledWriterLeavesTheOldFile) {
  TempDir folder;
  const std::string path = folder.write("out.net", kOldContent);
  // The write runs in a child process that kills itself, so no destructor or cleanup code gets to
  // run.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    TextFileWriter out;
    // 3 MiB exceeds the writer's buffer, so some bytes have reached the disk before the kill.
    if (out.open(path)) out.write(std::string(3 << 20, 'x'));  // past the buffer: bytes on disk
    kill(getpid(), SIGKILL);
    // Reached only if the kill does not take effect, so the child still never returns into the
    // test.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // The child must have ended by the signal, otherwise the check below would not test an
  // interrupted write.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(readWholeFile(path), kOldContent);
  // Only a hidden temporary file of the unfinished write is left beside it.
  const std::string names = fileNames(folder.root());
  EXPECT_EQ(names.rfind(".out.net.", 0), 0u) << names;
  // The list must end with the untouched out.net. Together with the prefix check, this shows a
  // hidden temporary file sitting beside it.
  EXPECT_EQ(names.substr(names.size() - 8), " out.net") << names;
}

}  // namespace
