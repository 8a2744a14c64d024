/*
 * Checks the index-to-shortcut table through FindShortcut: entries at the ends of each run
 * (Ctrl+letters, F keys, the Ctrl, Shift and Ctrl+Shift F keys, then Ins and Del) give the
 * expected name, virtual key and modifiers. Index 0, index 77 and the largest index give nothing,
 * and all names differ.
 */
#include "forms/description/shortcut_table.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

struct ShortcutCase {
  std::uint32_t index;
  const char* name;
  std::uint16_t key;
  bool ctrl;
  bool shift;
};

constexpr ShortcutCase kShortcutCases[] = {
    {1, "Ctrl+A", vkey::kA, true, false},
    {26, "Ctrl+Z", vkey::kZ, true, false},
    {27, "F1", vkey::kF1, false, false},
    {38, "F12", vkey::kF12, false, false},
    {43, "Ctrl+F5", vkey::kF1 + 4, true, false},
    {51, "Shift+F1", vkey::kF1, false, true},
    {62, "Shift+F12", vkey::kF12, false, true},
    {63, "Ctrl+Shift+F1", vkey::kF1, true, true},
    {74, "Ctrl+Shift+F12", vkey::kF12, true, true},
    {75, "Ins", vkey::kInsert, false, false},
    {76, "Del", vkey::kDelete, false, false},
};

TEST(ShortcutTable, Entries) {
  for (const ShortcutCase& c : kShortcutCases) {
    const auto shortcut = FindShortcut(c.index);
    ASSERT_TRUE(shortcut) << c.index;
    EXPECT_EQ(shortcut->name, c.name) << c.index;
    EXPECT_EQ(shortcut->key, c.key) << c.index;
    EXPECT_EQ(shortcut->ctrl, c.ctrl) << c.index;
    EXPECT_EQ(shortcut->shift, c.shift) << c.index;
  }
}

TEST(ShortcutTable, NoneOutsideTheTable) {
  EXPECT_FALSE(FindShortcut(0));
  EXPECT_FALSE(FindShortcut(77));
  EXPECT_FALSE(FindShortcut(0xFFFFFFFF));
}

TEST(ShortcutTable, NamesAreDistinct) {
  // Dereferences every lookup, so every index from 1 to kShortcutCount must be present; each pair
  // is compared once.
  for (std::uint32_t i = 1; i <= kShortcutCount; ++i)
    for (std::uint32_t j = i + 1; j <= kShortcutCount; ++j)
      EXPECT_NE(FindShortcut(i)->name, FindShortcut(j)->name) << i << " " << j;
}

}  // namespace
}  // namespace forms
