// Rewriting parts of item records in place.

#include <gtest/gtest.h>

#include "forms/description/form_block.h"
#include "forms/description/item_list.h"
#include "test_blocks.h"
#include "values/gbk.h"

namespace forms {
namespace {

using namespace forms::test;

// Each test parses a fresh sample block and saves every main-window record first, so edits can be
// checked against the untouched state.
class ItemEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    auto parsed = ParseFormBlock(SampleBlock());
    ASSERT_TRUE(parsed.block);
    block_ = std::move(*parsed.block);
    for (std::size_t i = 0; i < items().Count(); ++i) before_.push_back(items().Record(i));
  }
  // Returns the live list inside block_, so the edits rewrite the block itself.
  ItemList& items() { return block_.WindowAt(0).Items(); }

  // Every item is still found, the list still passes the load check, and
  // every record except `changed` is exactly as before.
  void ExpectIntactExcept(std::size_t changed) {
    // Find must still give each id its old position, so no record moved in the table or lost its
    // id.
    for (std::size_t i = 0; i < before_.size(); ++i) {
      EXPECT_EQ(items().Find(before_[i].id), i);
      if (i != changed) {
        EXPECT_EQ(items().Record(i), before_[i]) << "item " << i;
      }
    }
    ItemListError error;
    const auto bytes = items().Bytes();
    // Reparsing the edited bytes with the same item count proves every length and offset still
    // lines up; on failure the error names the item and offset.
    EXPECT_TRUE(ItemList::Parse({bytes.begin(), bytes.end()}, static_cast<std::uint32_t>(items().Count()), error))
        << "item " << error.item << " offset " << error.offset;
  }

  FormBlock block_;
  std::vector<ItemRecord> before_;
};

TEST_F(ItemEdit, LongerMenuCaptionShiftsLaterRecords) {
  const std::size_t exit = *items().Find(kMenuExit);
  const std::size_t sizeBefore = items().Bytes().size();
  const std::string caption = values::Utf8ToGbk("退出程序并保存");
  ASSERT_TRUE(items().ReplaceMenuCaption(exit, caption));
  // The old caption is two GBK characters, 4 bytes, so the seven-character caption of 14 bytes
  // grows the list by 10.
  EXPECT_EQ(items().Bytes().size(), sizeBefore + caption.size() - 4);
  EXPECT_EQ(items().MenuItem(exit).Caption(), caption);
  EXPECT_EQ(items().MenuItem(exit).ClickHandler(), 0);  // fields after the caption moved with it
  ExpectIntactExcept(exit);
}

TEST_F(ItemEdit, ShorterMenuCaptionShiftsLaterRecords) {
  const std::size_t file = *items().Find(kMenuFile);
  ASSERT_TRUE(items().ReplaceMenuCaption(file, "-"));
  EXPECT_EQ(items().MenuItem(file).Caption(), "-");
  ExpectIntactExcept(file);
  // An empty caption is the shortest case and must still reparse.
  ASSERT_TRUE(items().ReplaceMenuCaption(file, ""));
  EXPECT_EQ(items().MenuItem(file).Caption(), "");
  ExpectIntactExcept(file);
}

TEST_F(ItemEdit, TagAndCursorChangeLength) {
  ASSERT_TRUE(items().ReplaceTag(1, "a much longer tag"));
  // The cursor grows from four bytes to ten, moving the unit data and events behind it.
  ASSERT_TRUE(items().ReplaceCursor(1, std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6}));
  ItemRecord expected = before_[1];
  std::get<ControlRecord>(expected.body).tag = "a much longer tag";
  std::get<ControlRecord>(expected.body).cursor = {0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6};
  EXPECT_EQ(items().Record(1), expected);  // unit data and events still found behind them
  ExpectIntactExcept(1);

  ASSERT_TRUE(items().ReplaceCursor(1, {}));
  ASSERT_TRUE(items().ReplaceTag(1, std::string("cut\0here", 8)));  // a tag ends at its first 0
  EXPECT_EQ(items().Control(1).Tag(), "cut");
  EXPECT_TRUE(items().Control(1).Cursor().empty());
  ExpectIntactExcept(1);
}

TEST_F(ItemEdit, FixedFieldsAreOverwritten) {
  ASSERT_TRUE(items().SetBounds(3, {-5, 6, 70, 80}));
  ASSERT_TRUE(items().SetStateFlags(3, 0));
  const std::size_t about = *items().Find(kMenuAbout);
  ASSERT_TRUE(items().SetMenuFlags(about, menuflag::kChecked | menuflag::kDisabled));
  EXPECT_EQ(items().Control(3).Bounds(), (Geometry{-5, 6, 70, 80}));
  EXPECT_EQ(items().Control(3).StateFlags(), 0u);
  EXPECT_EQ(items().MenuItem(about).Flags(), menuflag::kChecked | menuflag::kDisabled);
  EXPECT_EQ(items().Bytes().size(), block_.WindowAt(0).SnapshotItems().Bytes().size());
}

// Each call aims at the wrong kind of item or at an index past the eight items; each returns false
// and leaves every byte as it was.
TEST_F(ItemEdit, WrongKindOrIndexIsIgnored) {
  // Copied up front so the bytes can be compared after the refused calls.
  const auto bytes = std::vector<std::uint8_t>(items().Bytes().begin(), items().Bytes().end());
  EXPECT_FALSE(items().ReplaceMenuCaption(1, "x"));  // a control
  EXPECT_FALSE(items().ReplaceTag(*items().Find(kMenuExit), "x"));
  EXPECT_FALSE(items().SetBounds(99, {}));
  EXPECT_FALSE(items().SetMenuFlags(99, 0));
  EXPECT_EQ(std::vector<std::uint8_t>(items().Bytes().begin(), items().Bytes().end()), bytes);
}

TEST_F(ItemEdit, ReplacementMayComeFromTheListItself) {
  const std::size_t exit = *items().Find(kMenuExit);
  const std::size_t about = *items().Find(kMenuAbout);
  // The new caption is read out of the list being rewritten, and the result must still equal
  // About's caption.
  ASSERT_TRUE(items().ReplaceMenuCaption(exit, items().MenuItem(about).Caption()));
  EXPECT_EQ(items().MenuItem(exit).Caption(), values::Utf8ToGbk("关于"));
}

}  // namespace
}  // namespace forms
