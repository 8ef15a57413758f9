/*
 * Checks that ProgramRoot::resolve replaces only a leading "#" with the root given to set(), and
 * that a starting root comes from an executable's folder or from ZARNEX_ROOT.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "io/ProgramRoot.h"

TEST(ProgramRoot, ResolvesHashPaths) {
  // The root has no trailing slash, so "#x.net" joins straight on: "/opt/zx" plus "x.net" gives
  // "/opt/zxx.net".
  ProgramRoot::set(L"/opt/zx");
  struct Row {
    const wchar_t* typed;
    const wchar_t* resolved;
  } rows[] = {
      {L"#/data/a.net", L"/opt/zx/data/a.net"}, {L"#x.net", L"/opt/zxx.net"},   {L"#", L"/opt/zx"},
      {L"data/#a.net", L"data/#a.net"},         {L"/abs/a.net", L"/abs/a.net"}, {L"", L""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.resolved);
    EXPECT_EQ(ProgramRoot::resolve(row.typed), row.resolved);
  }
  // The root is shared state, so it is cleared for later tests.
  ProgramRoot::set(L"");
}

TEST(ProgramRoot, StartingRoot) {
  EXPECT_EQ(ProgramRoot::folderOf(L"C:\\zx\\bin\\zarnex.exe"), L"C:/zx/bin");
  EXPECT_EQ(ProgramRoot::folderOf(L"/usr/bin/zarnex"), L"/usr/bin");
  EXPECT_EQ(ProgramRoot::folderOf(L"zarnex"), L"");
  setenv("ZARNEX_ROOT", "D:/data", 1);
  EXPECT_EQ(ProgramRoot::fromEnvironment(), L"D:/data/net.Zarnex");
  // An empty ZARNEX_ROOT falls back to the running test executable's folder.
  setenv("ZARNEX_ROOT", "", 1);
  std::wstring folder = ProgramRoot::fromEnvironment();
  EXPECT_EQ(folder.substr(folder.rfind(L'/') + 1), L"tests") << "the test executable's folder";
  unsetenv("ZARNEX_ROOT");
}
