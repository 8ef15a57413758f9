/*
 * Tests reading and writing project files. A project file is XML with a ZRX root whose
 * ANALYSIS_PLAN children carry FILE and IS_OPENED attributes, and these become the plans list.
 * Reading also sets folder to the directory of the file read, and planPath joins a plan's file
 * onto that folder. The tests cover which element forms are accepted, the single parse error
 * message, how paths are joined, and that a written project reads back unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "io/ProjectFile.h"
#include "model/Exceptions.h"
#include "tests/TempDir.h"

namespace {

std::wstring wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// Rewrites p.zrx in dir on every call, so one TempDir serves all rows of a table.
ProjectFile readText(const TempDir& dir, const std::string& xml) {
  return ProjectFile::read(wide(dir.write("p.zrx", xml)));
}

}  // namespace

TEST(ProjectFile, ListsPlansAndWhichToOpen) {
  TempDir dir;
  ProjectFile project = readText(dir,
                                 "<ZRX><ANALYSIS_PLAN FILE=\"a.xap\" IS_OPENED=\"1\"/>"
                                 "<ANALYSIS_PLAN FILE=\"b.xap\" IS_OPENED=\"0\"/></ZRX>");
  ASSERT_EQ(project.plans.size(), 2u);
  // folder is the directory part of the path given to read, with no trailing slash, and planPath
  // puts a "/" between folder and file.
  EXPECT_EQ(project.folder, wide(dir.root()));
  EXPECT_EQ(project.plans[0].file, L"a.xap");
  EXPECT_TRUE(project.plans[0].opened);
  EXPECT_EQ(project.plans[1].file, L"b.xap");
  EXPECT_FALSE(project.plans[1].opened);
  EXPECT_EQ(project.planPath(project.plans[0]), wide(dir.root()) + L"/a.xap");
}

TEST(ProjectFile, ElementForms) {
  // Only the attributes of direct ZRX children count. IS_OPENED is true for any nonzero integer
  // such as "2", and false for "yes" or when it is absent. Character references are decoded, a DTD
  // entity leaves FILE empty, and the root name must match in case.
  struct Row {
    const char* xml;
    size_t count;
    const wchar_t* file;
    bool opened;
  } rows[] = {
      {"<ZRX><ANALYSIS_PLAN FILE=\"a.xap\" IS_OPENED=\"yes\"/></ZRX>", 1, L"a.xap", false},
      {"<ZRX><ANALYSIS_PLAN FILE=\"a.xap\" IS_OPENED=\"2\"/></ZRX>", 1, L"a.xap", true},
      {"<ZRX><ANALYSIS_PLAN FILE=\"a.xap\"/></ZRX>", 1, L"a.xap", false},
      {"<ZRX><ANALYSIS_PLAN><FILE>a.xap</FILE><IS_OPENED>1</IS_OPENED></ANALYSIS_PLAN></ZRX>", 1, L"", false},
      {"<ZRX><ANALYSIS_PLAN IS_OPENED=\"1\" NOTE=\"x\">text</ANALYSIS_PLAN></ZRX>", 1, L"", true},
      {"<ZRX><ANALYSIS_PLAN FILE=\"a &amp; &#252;.xap\"/></ZRX>", 1, L"a & \u00fc.xap", false},
      {"<!DOCTYPE ZRX [<!ENTITY e \"x.xap\">]><ZRX><ANALYSIS_PLAN FILE=\"&e;\"/></ZRX>", 1, L"", false},
      {"<zrx><ANALYSIS_PLAN FILE=\"a.xap\"/></zrx>", 0, L"", false},
      {"<ZRX><GROUP><ANALYSIS_PLAN FILE=\"a.xap\"/></GROUP></ZRX>", 0, L"", false},
      {"<ZRX/>", 0, L"", false},
  };
  TempDir dir;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.xml);
    ProjectFile project = readText(dir, row.xml);
    ASSERT_EQ(project.plans.size(), row.count);
    if (row.count == 0) continue;
    EXPECT_EQ(project.plans[0].file, row.file);
    EXPECT_EQ(project.plans[0].opened, row.opened);
  }
}

TEST(ProjectFile, UnreadableFiles) {
  TempDir dir;
  // Empty text, text that is not XML, and an unclosed element all throw ZarnException with one
  // shared message; a missing file also throws.
  for (const char* xml : {"", "not xml", "<ZRX><ANALYSIS_PLAN></ZRX>"}) {
    SCOPED_TRACE(xml);
    try {
      readText(dir, xml);
      FAIL() << "no exception";
    } catch (const ZarnException& e) {
      EXPECT_STREQ(e.what(), "Error: unable to parse file...");
    }
  }
  EXPECT_THROW(ProjectFile::read(wide(dir.path("missing.zrx"))), ZarnException);
}

TEST(ProjectFile, PlanPaths) {
  struct Row {
    const wchar_t* folder;
    const wchar_t* file;
    const wchar_t* path;
  } rows[] = {
      {L"/p", L"a.xap", L"/p/a.xap"},
      {L"/p", L"sub\\a.xap", L"/p/sub/a.xap"},
      {L"/p", L"sub/a.xap", L"/p/sub/a.xap"},
      {L"/p", L"/abs/a.xap", L"/abs/a.xap"},
      {L"", L"a.xap", L"a.xap"},
      {L"/", L"a.xap", L"/a.xap"},
      {L"/p", L"", L"/p/"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    ProjectFile project;
    project.folder = row.folder;
    EXPECT_EQ(project.planPath({row.file, true}), row.path);
  }
}

TEST(ProjectFile, FolderOfTheFileRead) {
  TempDir dir;
  dir.write("p.zrx", "<ZRX/>");
  std::string cwd = std::filesystem::current_path().string();
  // Changes the process working directory so that a bare relative name can be read; it is put back
  // before the checks.
  std::filesystem::current_path(dir.root());
  ProjectFile project = ProjectFile::read(L"p.zrx");
  std::filesystem::current_path(cwd);
  EXPECT_EQ(project.folder, L"");
  // The folder is kept as given, including "/.", and is not normalized.
  EXPECT_EQ(ProjectFile::read(wide(dir.root() + "/./p.zrx")).folder, wide(dir.root() + "/."));
}

TEST(ProjectFile, WrittenProjectReadsBack) {
  TempDir dir;
  ProjectFile written;
  // Covers an ampersand, non-ASCII characters (one of them outside Latin-1) and an empty name.
  // These must all survive even though the file declares ISO-8859-1.
  written.plans = {{L"a.xap", true}, {L"sub/b & \u00fc \u0416.xap", false}, {L"", true}};
  written.write(wide(dir.path("w.zrx")));
  std::string bytes = readWholeFile(dir.path("w.zrx"));
  // rfind with position 0 is true only when the file starts with the declaration followed by the
  // root tag.
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<ZRX>\n", 0), 0u) << bytes;
  EXPECT_NE(bytes.find("<ANALYSIS_PLAN FILE=\"a.xap\" IS_OPENED=\"1\"/>"), std::string::npos) << bytes;
  ProjectFile read = ProjectFile::read(wide(dir.path("w.zrx")));
  ASSERT_EQ(read.plans.size(), written.plans.size());
  for (size_t i = 0; i < read.plans.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read.plans[i].file, written.plans[i].file);
    EXPECT_EQ(read.plans[i].opened, written.plans[i].opened);
  }
  // Writing into a folder that does not exist throws rather than failing silently.
  EXPECT_THROW(written.write(wide(dir.path("missing/w.zrx"))), ZarnException);
}
