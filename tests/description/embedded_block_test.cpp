// The program's own embedded block, read by the reader the runtime uses.

#include <gtest/gtest.h>

#include "app/form_block.h"
#include "app/handler_names.h"
#include "forms/description/form_block.h"
#include "forms/description/form_writer.h"
#include "forms/description/unit_layouts.h"
#include "forms/description/unit_values.h"
#include "values/gbk.h"

namespace forms {
namespace {

// Ids of the three windows and of the items looked up below, compared as stored.
constexpr WindowId kMainWindow = 0x52010001;
constexpr WindowId kAboutWindow = 0x5201041B;
constexpr WindowId kCompanyWindow = 0x52010432;
constexpr ItemId kWindowItem = 0x06010000;
constexpr ItemId kTab = 0x16010299;        // 选择夹1
constexpr ItemId kValueBox = 0x160102EE;   // 编辑框1
constexpr ItemId kFileMenu = 0x260100BF;   // 文件
constexpr ItemId kExitMenu = 0x260100C0;   // 退出

// On a parse failure, every error field is reported and an empty FormBlock is returned. The
// caller's own checks then fail instead of dereferencing a null block.
FormBlock RealBlock() {
  FormBlockParseResult result = ParseFormBlock(app::FormBlockBytes());
  EXPECT_TRUE(result.block) << result.error.what << " window " << result.error.window << " item "
                            << result.error.item << " offset " << result.error.offset;
  return result.block ? std::move(*result.block) : FormBlock{};
}

// The windows must appear in this stored order with these item counts. Item 0 of each window is
// the window itself.
TEST(RealFormBlock, ThreeWindowsWithTheirItemCounts) {
  const FormBlock block = RealBlock();
  ASSERT_EQ(block.WindowCount(), 3u);
  const std::pair<WindowId, std::size_t> expected[] = {
      {kMainWindow, 133}, {kAboutWindow, 7}, {kCompanyWindow, 7}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(block.WindowAt(i).Id(), expected[i].first);
    EXPECT_EQ(block.WindowAt(i).Items().Count(), expected[i].second);
    EXPECT_EQ(KindOf(block.WindowAt(i).Items().IdAt(0)), ItemKind::Window);
  }
}

// Every control's unit data must decode under its unit's layout without error and re-encode to
// exactly the stored bytes, so decoding loses nothing.
TEST(RealFormBlock, EveryUnitDataDecodesToTheRecordEnd) {
  const FormBlock block = RealBlock();
  for (std::size_t w = 0; w < block.WindowCount(); ++w) {
    const ItemList& items = block.WindowAt(w).Items();
    for (std::size_t i = 0; i < items.Count(); ++i) {
      if (items.IsMenuItem(i)) continue;
      const ControlView control = items.Control(i);
      const UnitLayout* layout = FindUnitLayout(control.Unit());
      ASSERT_NE(layout, nullptr) << "window " << w << " item " << i;
      const UnitDecodeResult data = DecodeUnitData(*layout, control.UnitData());
      EXPECT_TRUE(data.ok()) << values::GbkToUtf8(control.Name()) << " error " << int(data.error) << " at "
                             << data.errorOffset;
      EXPECT_EQ(EncodeUnitData(*layout, data.values), std::vector<std::uint8_t>(control.UnitData().begin(),
                                                                                control.UnitData().end()))
          << values::GbkToUtf8(control.Name());
    }
  }
}

// Converting each parsed window back to a record and writing them all must give the embedded bytes
// back unchanged.
TEST(RealFormBlock, ReaderWriterReaderGivesTheSameBytes) {
  const FormBlock block = RealBlock();
  std::vector<WindowRecord> windows;
  for (std::size_t w = 0; w < block.WindowCount(); ++w) windows.push_back(block.WindowAt(w).ToRecord());
  const auto bytes = app::FormBlockBytes();
  EXPECT_EQ(WriteFormBlock(windows), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// The tab's children split into three pages. Every id on those pages must exist in the window's
// item list.
TEST(RealFormBlock, TabPagesHold16And6And6Controls) {
  const FormBlock block = RealBlock();
  const ItemList& items = block.FindWindow(kMainWindow)->Items();
  const auto tab = items.Find(kTab);
  ASSERT_TRUE(tab);
  EXPECT_EQ(values::GbkToUtf8(items.Control(*tab).Name()), "选择夹1");
  const auto pages = SplitTabPages(items.Control(*tab).Children());
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].size(), 16u);
  EXPECT_EQ(pages[1].size(), 6u);
  EXPECT_EQ(pages[2].size(), 6u);
  for (const auto& page : pages)
    for (ItemId id : page) EXPECT_TRUE(items.Find(id)) << std::hex << id;
}

// The menu is a run of five items at the end of the list. The levels give two top-level menus,
// each followed by its entries at level 1. Every item before the run is a control.
TEST(RealFormBlock, MenuRunInMenuOrder) {
  const FormBlock block = RealBlock();
  const ItemList& items = block.FindWindow(kMainWindow)->Items();
  const auto first = items.Find(kFileMenu);
  ASSERT_TRUE(first);
  const char* captions[] = {"文件", "退出", "帮助", "关于", "公司简介"};
  const std::uint32_t levels[] = {0, 1, 0, 1, 1};
  ASSERT_EQ(*first + 5, items.Count());  // the run closes the list
  for (std::size_t k = 0; k < 5; ++k) {
    ASSERT_TRUE(items.IsMenuItem(*first + k));
    const MenuItemView menu = items.MenuItem(*first + k);
    EXPECT_EQ(values::GbkToUtf8(menu.Caption()), captions[k]);
    EXPECT_EQ(menu.Level(), levels[k]);
    EXPECT_EQ(menu.Shortcut(), 0u);
    EXPECT_EQ(menu.Flags(), 0u);
  }
  for (std::size_t i = 0; i < *first; ++i) EXPECT_FALSE(items.IsMenuItem(i)) << i;
}

// Reads the embedded block through LoadFormBlock rather than ParseFormBlock, and compares a sample
// of stored fields against fixed values.
TEST(RealFormBlock, SampleOfStoredFields) {
  FormBlock block = LoadFormBlock(app::FormBlockBytes());
  const FormWindow* main = block.FindWindow(kMainWindow);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->ReservedA(), 0x00B82144u);
  EXPECT_EQ(main->ReservedB(), 0x1901000Fu);
  const ItemList& items = main->Items();

  const ControlView window = items.Control(0);
  EXPECT_EQ(window.Unit(), unit::kWindow);
  EXPECT_EQ(window.Bounds(), (Geometry{50, 50, 778, 670}));
  // The creation handler is position 0 of the handler table: after
  // relocation it is 1, distinct from "no handler".
  EXPECT_EQ(window.HandlerFor(0), static_cast<std::int32_t>(app::Handler::onMainWindowCreated) + 1);
  // The expected value of 1 holds only while onMainWindowCreated is position 0, which this line
  // pins.
  EXPECT_EQ(static_cast<std::int32_t>(app::Handler::onMainWindowCreated), 0);

  const ControlView valueBox = items.Control(*items.Find(kValueBox));
  EXPECT_EQ(valueBox.Unit(), unit::kEditBox);
  EXPECT_EQ(values::GbkToUtf8(valueBox.Name()), "编辑框1");
  EXPECT_EQ(valueBox.Bounds(), (Geometry{168, 16, 80, 24}));
  // Only the visible and tab-stop bits are checked. Other state bits are left free.
  EXPECT_EQ(valueBox.StateFlags() & (state::kVisible | state::kTabStop), state::kVisible | state::kTabStop);

  const MenuItemView exit = items.MenuItem(*items.Find(kExitMenu));
  EXPECT_EQ(exit.ClickHandler(), static_cast<std::int32_t>(app::Handler::onExitMenu) + 1);
  // The "文件" menu has no handler, so it is stored as 0. With the +1 relocation, that never
  // collides with handler position 0.
  EXPECT_EQ(items.MenuItem(*items.Find(kFileMenu)).ClickHandler(), 0);
}

}  // namespace
}  // namespace forms
