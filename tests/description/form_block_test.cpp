// Reading the form block: lookups, accessors, round trip, relocation and the
// fatal path.

#include "forms/description/form_block.h"

#include <gtest/gtest.h>

#include "forms/description/form_writer.h"
#include "forms/description/unit_layouts.h"
#include "forms/description/unit_values.h"
#include "test_blocks.h"
#include "values/gbk.h"

namespace forms {
namespace {

using namespace forms::test;

// Parses the bytes and, on failure, records a non-fatal failure with the parser's message and
// offset, then returns an empty FormBlock so the caller's count assertions stop the test.
FormBlock Parsed(const std::vector<std::uint8_t>& bytes) {
  FormBlockParseResult result = ParseFormBlock(bytes);
  EXPECT_TRUE(result.block) << result.error.what << " at " << result.error.offset;
  return result.block ? std::move(*result.block) : FormBlock{};
}

// Lookups by id return the same objects WindowAt gives, so the address comparisons hold, and item
// positions follow the order of MainWindowRecord's item list.
TEST(FormBlock, FindsWindowsAndItemsInTableOrder) {
  const FormBlock block = Parsed(SampleBlock());
  ASSERT_EQ(block.WindowCount(), 2u);
  const FormWindow* main = block.FindWindow(kMainWindow);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main, &block.WindowAt(0));
  EXPECT_EQ(block.FindWindow(kOtherWindow), &block.WindowAt(1));
  EXPECT_EQ(block.FindWindow(0x52019999), nullptr);
  EXPECT_EQ(main->ReservedA(), 0x00B82144u);
  EXPECT_EQ(main->ReservedB(), 0x1901000Fu);
  EXPECT_EQ(block.WindowAt(1).Text1(), "one");

  const ItemList& items = main->Items();
  ASSERT_EQ(items.Count(), 8u);
  EXPECT_EQ(items.Find(kWindowItem), 0u);
  EXPECT_EQ(items.Find(kButton), 3u);
  EXPECT_EQ(items.Find(kMenuAbout), 7u);
  EXPECT_EQ(items.Find(0x16019999), std::nullopt);
  EXPECT_EQ(items.IdAt(2), kTab);
  EXPECT_TRUE(items.IsMenuItem(4));
  EXPECT_FALSE(items.IsMenuItem(3));
  EXPECT_EQ(items.UnitAt(1), unit::kLabel);
  EXPECT_EQ(items.UnitAt(5), unit::kMenu);
}

TEST(FormBlock, ControlAccessorsReadEveryField) {
  const FormBlock block = Parsed(SampleBlock());
  const ItemList& items = block.WindowAt(0).Items();

  const ControlView window = items.Control(0);
  EXPECT_EQ(window.Unit(), unit::kWindow);
  EXPECT_EQ(window.Name(), "");
  EXPECT_EQ(window.Bounds(), (Geometry{50, 50, 778, 670}));

  const ControlView label = items.Control(1);
  // Names and tags are stored as GBK bytes, so the expected text goes through the same conversion.
  EXPECT_EQ(label.Name(), values::Utf8ToGbk("标签1"));
  EXPECT_EQ(label.Tag(), values::Utf8ToGbk("标记"));
  EXPECT_EQ(label.Parent(), kTab);
  EXPECT_EQ(std::vector<std::uint8_t>(label.Cursor().begin(), label.Cursor().end()),
            (std::vector<std::uint8_t>{0x89, 0x7F, 0, 0}));
  // The Label's layout is looked up by its unit code; the sample data writes word i with value i,
  // so the fifteenth word reads back as 14.
  const UnitDecodeResult data = DecodeUnitData(*FindUnitLayout(label.Unit()), label.UnitData());
  ASSERT_TRUE(data.ok());
  EXPECT_EQ(data.values.Text(8), "hi");
  EXPECT_EQ(data.values.Number(26), 14u);  // vertical alignment, the 15th word

  const ControlView button = items.Control(3);
  EXPECT_EQ(button.Remark(), "r");
  // The 0x100 bit has no named constant yet survives parsing, so unknown state bits are kept.
  EXPECT_EQ(button.StateFlags(), state::kVisible | state::kDisabled | 0x100u);
  EXPECT_EQ(button.TabOrder(), 0u);
  EXPECT_EQ(button.EventCount(), 3u);
  EXPECT_EQ(button.EventAt(1), (EventPair{-7, kNoHandlerOffset}));
  // HandlerFor matches the first value of each event pair: the pairs are {0,0}, {-7,none}, {1,2},
  // so event 1 gives 2 and the absent event 5 gives nullopt.
  EXPECT_EQ(button.HandlerFor(1), 2);
  EXPECT_EQ(button.HandlerFor(5), std::nullopt);
  EXPECT_TRUE(button.UnitData().empty());
}

TEST(FormBlock, TabChildListSplitsIntoPagesAtZeroEntries) {
  const FormBlock block = Parsed(SampleBlock());
  const ControlView tab = block.WindowAt(0).Items().Control(2);
  // ChildCount counts the zero separator too, four entries in all; the zero splits them into two
  // pages, and an empty list still yields one empty page.
  EXPECT_EQ(tab.ChildCount(), 4u);
  const auto pages = SplitTabPages(tab.Children());
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], (std::vector<ItemId>{kLabel, kButton}));
  EXPECT_EQ(pages[1], (std::vector<ItemId>{0x16010104}));
  EXPECT_EQ(SplitTabPages(std::vector<ItemId>{}).size(), 1u);
}

TEST(FormBlock, MenuAccessors) {
  const FormBlock block = Parsed(SampleBlock());
  const MenuItemView about = block.WindowAt(0).Items().MenuItem(7);
  // Shortcut and flags read 0 because MakeMenuItem leaves them at their defaults; the handler is
  // still the unrelocated position 3.
  EXPECT_EQ(about.Unit(), unit::kMenu);
  EXPECT_EQ(about.Caption(), values::Utf8ToGbk("关于"));
  EXPECT_EQ(about.Level(), 1u);
  EXPECT_EQ(about.Shortcut(), 0u);
  EXPECT_EQ(about.Flags(), 0u);
  EXPECT_EQ(about.ClickHandler(), 3);
}

// Records written, parsed and turned back into records must compare equal and rewrite to the same
// bytes, so reserved fields and unnamed bits are carried through.
TEST(FormBlock, WriterReaderWriterGivesIdenticalBytes) {
  const std::vector<WindowRecord> windows = SampleWindows();
  const std::vector<std::uint8_t> bytes = WriteFormBlock(windows);
  const FormBlock block = Parsed(bytes);
  std::vector<WindowRecord> back;
  for (std::size_t i = 0; i < block.WindowCount(); ++i) back.push_back(block.WindowAt(i).ToRecord());
  EXPECT_EQ(back, windows);
  EXPECT_EQ(WriteFormBlock(back), bytes);
}

TEST(FormBlock, RelocationKeepsNoHandlerAndPositionZeroApartAndRunsOnce) {
  FormBlock block = Parsed(SampleBlock());
  EXPECT_FALSE(block.HandlersRelocated());
  // Relocation stores each handler as position plus one and the no-handler marker as 0: the
  // button's 0, none, 2 become 1, 0, 3 and the window's 7 becomes 8.
  ASSERT_TRUE(block.RelocateHandlers());
  EXPECT_FALSE(block.RelocateHandlers());  // a second pass changes nothing

  const ItemList& items = block.WindowAt(0).Items();
  const ControlView button = items.Control(3);
  EXPECT_EQ(button.EventAt(0).handler, 1);  // position 0
  EXPECT_EQ(button.EventAt(1).handler, 0);  // -1, no handler
  EXPECT_EQ(button.EventAt(2).handler, 3);  // position 2
  EXPECT_EQ(items.Control(0).HandlerFor(0), 8);
  EXPECT_EQ(items.MenuItem(5).ClickHandler(), 1);  // 退出, position 0
  EXPECT_EQ(items.MenuItem(6).ClickHandler(), 0);  // 帮助, none

  const HandlerRoutine first = [](std::span<const std::int32_t>) { return HandlerResult{true, 0}; };
  const HandlerRoutine third = [](std::span<const std::int32_t>) { return HandlerResult{true, 2}; };
  const HandlerRoutine table[] = {first, nullptr, third};
  // ResolveHandler takes a relocated value: 1 picks entry 0, 0 means none and 3 picks entry 2.
  EXPECT_EQ(ResolveHandler(table, button.EventAt(0).handler), first);
  EXPECT_EQ(ResolveHandler(table, button.EventAt(1).handler), nullptr);
  EXPECT_EQ(ResolveHandler(table, button.EventAt(2).handler), third);
  EXPECT_EQ(ResolveHandler(table, 2), nullptr);    // a null entry
  EXPECT_EQ(ResolveHandler(table, 4), nullptr);    // past the table
  EXPECT_EQ(ResolveHandler(table, -5), nullptr);   // garbage stays harmless
  EXPECT_EQ(ResolveHandler({}, 1), nullptr);
}

TEST(FormBlock, LoadRelocatesOnce) {
  // LoadFormBlock parses and relocates, so About's handler 3 already reads 4 and a further pass
  // reports no change.
  FormBlock block = LoadFormBlock(SampleBlock());
  EXPECT_TRUE(block.HandlersRelocated());
  EXPECT_FALSE(block.RelocateHandlers());
  EXPECT_EQ(block.WindowAt(0).Items().MenuItem(7).ClickHandler(), 4);
}

TEST(FormBlock, SnapshotIsIndependentOfLaterEdits) {
  FormBlock block = Parsed(SampleBlock());
  ItemList& items = block.WindowAt(0).Items();
  // The snapshot is a separate copy that keeps the old GBK tag and MakeControl's default bounds
  // after the live list gets a longer tag and new bounds.
  const ItemList snapshot = block.WindowAt(0).SnapshotItems();
  ASSERT_TRUE(items.ReplaceTag(1, "longer tag than before"));
  ASSERT_TRUE(items.SetBounds(1, {1, 2, 3, 4}));
  EXPECT_EQ(snapshot.Control(1).Tag(), values::Utf8ToGbk("标记"));
  EXPECT_EQ(snapshot.Control(1).Bounds(), (Geometry{10, 20, 100, 24}));
  EXPECT_EQ(items.Control(1).Tag(), "longer tag than before");
}

using FormBlockDeathTest = ::testing::Test;

TEST(FormBlockDeathTest, DamagedBlockIsFatalWithExitCode255) {
  std::vector<std::uint8_t> bytes = SampleBlock();
  // Cutting three bytes off the end makes loading fail, and the process then exits with code 255
  // and the shown message, which EXPECT_EXIT checks in a child process.
  bytes.resize(bytes.size() - 3);
  EXPECT_EXIT(LoadFormBlock(bytes), ::testing::ExitedWithCode(255), "载入窗口模板数据段出错!");
}

}  // namespace
}  // namespace forms
