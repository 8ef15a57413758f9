/*
 * Checks how ElementSelection merges a pick into the per-element flags under each SelectionMode,
 * and that resizing drops the flags of removed elements.
 */
#include <gtest/gtest.h>

#include "view/ElementSelection.h"

namespace {

// Selects before in 5 elements, applies mode with picked, and checks that selectedCount equals the
// sum of the flags.
std::vector<uint8_t> flagsAfter(SelectionMode mode, const std::vector<uint32_t>& before,
                                const std::vector<uint32_t>& picked) {
  ElementSelection selection(5);
  selection.apply(SELECT_ADD, before);
  selection.apply(mode, picked);
  size_t counted = 0;
  for (uint8_t flag : selection.flags()) counted += flag;
  EXPECT_EQ(selection.selectedCount(), counted);
  return selection.flags();
}

TEST(ElementSelectionTest, ModesCombineThePickWithTheSelection) {
  // picked holds 2 twice and also 9, which is outside the 5 elements; neither the duplicate nor
  // the out-of-range index changes any result.
  const std::vector<uint32_t> before{0, 1}, picked{1, 2, 2, 9};
  EXPECT_EQ(flagsAfter(SELECT_REPLACE, before, picked), (std::vector<uint8_t>{0, 1, 1, 0, 0}));
  EXPECT_EQ(flagsAfter(SELECT_ADD, before, picked), (std::vector<uint8_t>{1, 1, 1, 0, 0}));
  EXPECT_EQ(flagsAfter(SELECT_SUBTRACT, before, picked), (std::vector<uint8_t>{1, 0, 0, 0, 0}));
  EXPECT_EQ(flagsAfter(SELECT_INTERSECT, before, picked), (std::vector<uint8_t>{0, 1, 0, 0, 0}));
  EXPECT_EQ(flagsAfter(SELECT_REPLACE, before, {}), (std::vector<uint8_t>{0, 0, 0, 0, 0}));
}

TEST(ElementSelectionTest, ShrinkingDropsTheSelectionOfRemovedElements) {
  ElementSelection selection(4);
  selection.apply(SELECT_ADD, {1, 3});
  selection.resize(2);
  EXPECT_EQ(selection.selectedCount(), 1u);
  // Elements added by growing start unselected.
  selection.resize(4);
  EXPECT_FALSE(selection.isSelected(3));
}

}  // namespace
