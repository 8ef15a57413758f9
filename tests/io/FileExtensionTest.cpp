/*
 * Checks that withDefaultExtension appends the extension only when the last path component has no
 * dot after its first character, and leaves a path ending in a separator unchanged.
 */
#include <gtest/gtest.h>

#include "io/FileExtension.h"
#include "model/TextConversion.h"

TEST(FileExtension, AddsTheExtensionOnlyToNamesWithoutOne) {
  const struct {
    const wchar_t* typed;
    const wchar_t* saved;
  } rows[] = {
      {L"/w/klc-copy", L"/w/klc-copy.xap"},
      {L"/w/klc-copy.xap", L"/w/klc-copy.xap"},
      {L"/w/klc.v2", L"/w/klc.v2"},
      {L"/w.d/klc", L"/w.d/klc.xap"},
      {L"/w/.hidden", L"/w/.hidden.xap"},
      {L"klc", L"klc.xap"},
      {L"/w/", L"/w/"},
  };
  for (const auto& row : rows) {
    // The typed path in each trace names the row that failed.
    SCOPED_TRACE(toNarrow(row.typed));
    EXPECT_EQ(withDefaultExtension(row.typed, L".xap"), row.saved);
  }
}
