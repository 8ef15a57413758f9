/*
 * Tests loading a named colour scheme from settings.xml under the program root into a ColourTable.
 * A RootedAt object points the root at a test folder for one test. The tests cover the keys the
 * shipped default scheme defines and how scheme elements, names and hexadecimal values are read.
 * They also cover the process-wide table and the errors for a missing or broken file.
 */
#include <gtest/gtest.h>

#include <string>

#include "StructureText.h"
#include "TestSupport.h"
#include "io/ColourScheme.h"
#include "io/ProgramRoot.h"
#include "tests/TempDir.h"

namespace {
// Points the program root at a folder for one test and restores it afterwards.
class RootedAt {
 public:
  // Saves the current root before changing it, so the destructor can put it back even when an
  // assertion ends the test early.
  explicit RootedAt(const std::string& folder) : saved_(ProgramRoot::get()) {
    ProgramRoot::set(toWide(folder));
  }
  ~RootedAt() { ProgramRoot::set(saved_); }

 private:
  std::wstring saved_;
};

// Prints red, green, blue and alpha, or "unset" for a colour the scheme never set.
std::string rgb(const Colour& c) {
  return c.set ? std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + "," +
                     std::to_string(c.alpha)
               : "unset";
}
}  // namespace

TEST(ColourScheme, ShippedDefaultDefinesEveryKey) {
  RootedAt root(ZARNEX_SOURCE_DIR "/resources");
  ColourTable table;
  loadColourScheme(L"Default", table);
  for (const wchar_t* key :
       {L"WORKSPACE", L"BOX", L"BOX_SELECTED", L"PIN", L"PIN_SELECTED", L"TARGET_PIN_SELECTED",
        L"PIN_OBSOLETE_DATA", L"STREAM", L"STREAM_SELECTED", L"SELECTED_CONTROL"}) {
    SCOPED_TRACE(toNarrow(key));
    EXPECT_TRUE(table[key].set);
  }
  // The shipped scheme has exactly the ten listed keys and no others.
  EXPECT_EQ(table.size(), 10u);
}

TEST(ColourScheme, SchemesAndValues) {
  TempDir folder;
  // Only S and V match the name. T's lower-case name does not, and U has no name, so their STREAM
  // values never apply. OTHER elements and empty COLOR elements add nothing.
  folder.write("settings.xml",
               "<ZARN_SETTINGS><COLOR_SCHEMES>"
               "<S NAME=\"Default\"><COLOR STREAM=\"FF0000\"/><COLOR PIN=\"0x0000ff\" BOX=\"00FF00\"/>"
               "<COLOR/><OTHER WORKSPACE=\"1\"/><COLOR BOX=\"12345678\"/><COLOR GRID=\"zz\"/></S>"
               "<T NAME=\"default\"><COLOR STREAM=\"00FF00\"/></T>"
               "<U><COLOR STREAM=\"00FF00\"/></U>"
               "<V NAME=\"Default\"><COLOR BOX_SELECTED=\"abcdef\"/><COLOR BOX=\"010203\"/></V>"
               "</COLOR_SCHEMES><COLOR_SCHEMES><W NAME=\"Default\"><COLOR LATE=\"1\"/></W></COLOR_SCHEMES>"
               "</ZARN_SETTINGS>");
  RootedAt root(folder.path(""));
  ColourTable table;
  loadColourScheme(L"Default", table);
  const struct {
    const wchar_t* key;
    const char* colour;
  } expected[] = {
      {L"STREAM", "0,0,255,255"},  // blue is the highest byte
      {L"PIN", "255,0,0,255"},     // 0x prefix, lower case; only the first attribute counts
      {L"BOX", "3,2,1,255"},       // a later scheme of the same name replaces
      {L"BOX_SELECTED", "239,205,171,255"},
      {L"GRID", "0,0,0,255"},  // text that is no hexadecimal number reads as 0
      {L"LATE", "1,0,0,255"},  // every COLOR_SCHEMES element is searched
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(toNarrow(e.key));
    // In "abcdef", ef is red (239), cd green (205) and ab blue (171). The lowest byte is red, and
    // alpha defaults to 255.
    EXPECT_EQ(rgb(table[e.key]), e.colour);
  }
  // Checked before the WORKSPACE lookup below, which may insert an unset entry, as the process
  // table does.
  EXPECT_EQ(table.size(), 6u);
  EXPECT_EQ(rgb(table[L"WORKSPACE"]), "unset");
}

TEST(ColourScheme, ProcessTableAndErrors) {
  // The process-wide table is cleared first, so nothing loaded by earlier tests is seen.
  colourTable().clear();
  EXPECT_EQ(rgb(colour(L"PIN")), "unset");
  // Looking up a missing key leaves an unset entry behind in the table.
  EXPECT_EQ(colourTable().count(L"PIN"), 1u);
  // Cleared again so the unset PIN entry does not leak into later tests.
  colourTable().clear();

  TempDir folder;
  RootedAt root(folder.path(""));
  ColourTable table;
  // With no settings.xml in the folder, loading throws the parse error.
  EXPECT_EQ(thrownText([&] { loadColourScheme(L"Default", table); }), "Error: unable to parse file...");
  folder.write("settings.xml", "<ZARN_SETTINGS><COLOR_SCHEMES>");
  EXPECT_EQ(thrownText([&] { loadColourScheme(L"Default", table); }), "Error: unable to parse file...");
  folder.write("settings.xml", "<OTHER/>");
  // A well-formed file without the settings root loads nothing and does not throw.
  loadColourScheme(L"Default", table);
  EXPECT_TRUE(table.empty());
}
