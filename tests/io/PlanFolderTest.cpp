/*
 * Tests PlanFolder path handling: resolving a path typed in a plan against the plan's folder or
 * the program root, finding the folder of a plan file, and turning a chosen file into the form a
 * plan stores.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "io/PlanFolder.h"
#include "io/ProgramRoot.h"
#include "model/TextConversion.h"

TEST(PlanFolder, ResolvesTypedPaths) {
  // ProgramRoot is shared process state: it is set here so "#/" paths resolve under /opt/zx, and
  // it is reset at the end; only EXPECT checks sit in between, so the reset is always reached.
  ProgramRoot::set(L"/opt/zx");
  struct Row {
    const wchar_t* typed;
    const wchar_t* folder;
    const wchar_t* resolved;
  } rows[] = {
      {L"bad.net", L"/home/u/plans", L"/home/u/plans/bad.net"},   // relative: the plan's folder
      {L"data/a.net", L"plans", L"plans/data/a.net"},             // a plan named from the current folder
      {L"../a.net", L"/home/u/plans/", L"/home/u/plans/../a.net"},
      {L"bad.net", L"", L"bad.net"},                              // a plan not saved yet: current folder
      {L"#/data/a.net", L"/home/u/plans", L"/opt/zx/data/a.net"},  // under the program root
      {L"/abs/a.net", L"/home/u/plans", L"/abs/a.net"},
      {L"", L"/home/u/plans", L""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(toNarrow(row.typed) + " in " + toNarrow(row.folder));
    EXPECT_EQ(PlanFolder::resolve(row.typed, row.folder), row.resolved);
  }
  ProgramRoot::set(L"");
}

TEST(PlanFolder, FolderOfPlanFile) {
  // The folder is the text before the last separator, and a bare file name gives an empty folder;
  // a file directly in the root keeps "/", since an empty folder would mean the current one.
  EXPECT_EQ(PlanFolder::of(L"/home/u/plans/k.xap"), L"/home/u/plans");
  EXPECT_EQ(PlanFolder::of(L"plans/k.xap"), L"plans");
  EXPECT_EQ(PlanFolder::of(L"k.xap"), L"");
  EXPECT_EQ(PlanFolder::of(L""), L"");
  EXPECT_EQ(PlanFolder::of(L"/k.xap"), L"/");
}

TEST(PlanFolder, ChosenFilesInsideThePlanFolderAreStoredRelative) {
  // The last row needs the absolute current folder, because a relative plan folder such as "plans"
  // must match a chosen path that is absolute.
  const std::wstring here = toWide(std::filesystem::current_path().string());
  struct Row {
    std::wstring chosen;
    std::wstring folder;
    std::wstring stored;
  } rows[] = {
      {L"/home/u/plans/a.net", L"/home/u/plans", L"a.net"},
      {L"/home/u/plans/sub/a.net", L"/home/u/plans/", L"sub/a.net"},
      {L"/home/u/plansx/a.net", L"/home/u/plans", L"/home/u/plansx/a.net"},
      {L"/home/u/a.net", L"/home/u/plans", L"/home/u/a.net"},
      {L"/home/u/plans/a.net", L"", L"/home/u/plans/a.net"},  // a plan not saved yet
      {here + L"/plans/a.net", L"plans", L"a.net"},              // a relative plan folder
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(toNarrow(row.chosen));
    // A chosen file becomes relative only when it lies inside the folder by whole path components:
    // /home/u/plansx is not inside /home/u/plans, and an empty folder keeps every path as chosen.
    EXPECT_EQ(PlanFolder::storedForm(row.chosen, row.folder), row.stored);
  }
}
