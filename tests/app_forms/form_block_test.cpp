// The embedded form block of the three windows: its shape, every item's
// unit data against its layout, and the handler bindings the handlers rely on.
// The walk here is deliberately independent of the runtime's reader.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/form_block.h"
#include "app/handler_names.h"
#include "app/program_image.h"
#include "forms/description/byte_stream.h"
#include "forms/description/ids.h"
#include "forms/description/unit_layouts.h"
#include "forms/description/unit_values.h"
#include "values/gbk.h"

namespace {

constexpr forms::WindowId kMainWindow = 0x52010001;
constexpr forms::WindowId kAboutWindow = 0x5201041B;
constexpr forms::WindowId kCompanyWindow = 0x52010432;
constexpr forms::ItemId kTab = 0x16010299;  // 选择夹1

struct Item {
  forms::ItemId id = 0;
  forms::UnitCode unit = 0;
  std::string name;  // UTF-8
  forms::ItemId parent = 0;
  std::vector<forms::ItemId> children;
  std::uint32_t cursor = 0;
  std::uint32_t state = 0;
  std::map<std::int32_t, std::int32_t> events;
  std::vector<std::uint8_t> unitData;
  // Menu items
  std::uint32_t level = 0;
  std::string caption;  // UTF-8
  std::int32_t click = forms::kNoHandlerOffset;
};

struct Window {
  forms::WindowId id = 0;
  std::uint32_t reservedA = 0, reservedB = 0;
  std::vector<Item> items;
  const Item* Find(forms::ItemId id) const {
    for (const Item& item : items)
      if (item.id == id) return &item;
    return nullptr;
  }
};

// Walks one control body; fails the test when a field does not fit.
Item WalkControl(forms::ItemId id, std::span<const std::uint8_t> body) {
  Item item;
  item.id = id;
  forms::ByteReader r(body);
  std::string_view name, remark, tag;
  std::uint32_t word = 0, count = 0;
  std::span<const std::uint8_t> cursor;
  r.ReadU32(item.unit);
  r.Skip(20);  // event source link and four reserved words
  r.ReadZeroText(name);
  r.ReadZeroText(remark);
  r.Skip(4 + 16 + 4);  // live object, geometry, live cursor
  r.ReadU32(item.parent);
  r.ReadU32(count);
  for (std::uint32_t i = 0; i < count && !r.Failed(); ++i) r.ReadU32(item.children.emplace_back());
  r.ReadCountedBytes(cursor);
  r.ReadZeroText(tag);
  r.ReadU32(word);  // reserved
  r.ReadU32(item.state);
  r.ReadU32(word);  // tab order
  r.ReadU32(count);
  for (std::uint32_t i = 0; i < count && !r.Failed(); ++i) {
    std::int32_t event = 0, handler = 0;
    r.ReadI32(event);
    r.ReadI32(handler);
    item.events[event] = handler;
  }
  r.Skip(20);
  EXPECT_FALSE(r.Failed()) << std::hex << id << " truncated at " << r.FailOffset();
  EXPECT_EQ(cursor.size(), 4u) << std::hex << id;
  for (std::size_t i = 0; i < cursor.size() && i < 4; ++i) item.cursor |= std::uint32_t(cursor[i]) << (8 * i);
  item.unitData.assign(body.begin() + r.Offset(), body.end());
  item.name = values::GbkToUtf8(std::string(name));
  return item;
}

Item WalkMenu(forms::ItemId id, std::span<const std::uint8_t> body) {
  Item item;
  item.id = id;
  forms::ByteReader r(body);
  std::string_view name, remark, caption;
  std::uint32_t word = 0;
  r.ReadU32(item.unit);
  r.Skip(20);
  r.ReadZeroText(name);
  r.ReadZeroText(remark);
  r.ReadU32(word);  // shortcut
  r.ReadU32(item.level);
  r.ReadU32(item.state);
  r.ReadZeroText(caption);
  r.ReadI32(item.click);
  r.Skip(16);
  EXPECT_FALSE(r.Failed()) << std::hex << id;
  EXPECT_TRUE(r.AtEnd()) << std::hex << id << ": menu record longer than its fields";
  item.caption = values::GbkToUtf8(std::string(caption));
  return item;
}

std::vector<Window> WalkBlock(std::span<const std::uint8_t> block) {
  forms::ByteReader r(block);
  std::uint32_t tableLength = 0;
  r.ReadU32(tableLength);
  std::vector<Window> windows(tableLength / 8);
  for (Window& w : windows) r.ReadU32(w.id);
  r.Skip(4 * windows.size());
  for (Window& w : windows) {
    std::string text1, text2;
    std::uint32_t count = 0;
    std::span<const std::uint8_t> list;
    r.ReadU32(w.reservedA);
    r.ReadU32(w.reservedB);
    r.ReadCountedText(text1);
    r.ReadCountedText(text2);
    r.ReadU32(count);
    r.ReadCountedBytes(list);
    EXPECT_FALSE(r.Failed());
    const std::size_t recordsStart = 8 * std::size_t(count);
    std::size_t next = recordsStart;
    for (std::uint32_t i = 0; i < count; ++i) {
      forms::ItemId id = forms::LoadU32(list, 4 * i);
      std::size_t offset = forms::LoadU32(list, 4 * (count + i));
      EXPECT_EQ(recordsStart + offset, next) << "records must lie end to end in item order";
      std::size_t length = forms::LoadU32(list, next);
      EXPECT_LE(next + 4 + length, list.size());
      if (next + 4 + length > list.size()) break;
      auto body = list.subspan(next + 4, length);
      w.items.push_back(forms::IsMenuItemId(id) ? WalkMenu(id, body) : WalkControl(id, body));
      next += 4 + length;
    }
    EXPECT_EQ(next, list.size()) << std::hex << w.id << ": bytes after the last item record";
  }
  EXPECT_TRUE(r.AtEnd()) << "bytes after the last window";
  return windows;
}

class FormBlock : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { windows_ = new std::vector<Window>(WalkBlock(app::FormBlockBytes())); }
  static void TearDownTestSuite() { delete windows_; }
  static const Window& Get(forms::WindowId id) {
    for (const Window& w : *windows_)
      if (w.id == id) return w;
    static const Window none;
    ADD_FAILURE() << "window " << std::hex << id << " missing";
    return none;
  }
  static std::vector<Window>* windows_;
};
std::vector<Window>* FormBlock::windows_ = nullptr;

TEST_F(FormBlock, ThreeWindowsWithTheirItemCountsAndReservedWords) {
  ASSERT_EQ(windows_->size(), 3u);
  struct Row { forms::WindowId id; std::size_t items; std::uint32_t a, b; };
  const Row rows[] = {{kMainWindow, 133, 0x00B82144, 0x1901000F},
                      {kAboutWindow, 7, 0x00B82144, 0x19010428},
                      {kCompanyWindow, 7, 0xCAA8B7BD, 0x19010439}};
  for (std::size_t i = 0; i < 3; ++i) {
    const Window& w = (*windows_)[i];
    EXPECT_EQ(w.id, rows[i].id) << "window table order";
    EXPECT_EQ(w.items.size(), rows[i].items) << std::hex << w.id;
    EXPECT_EQ(w.reservedA, rows[i].a);
    EXPECT_EQ(w.reservedB, rows[i].b);
  }
}

TEST_F(FormBlock, EmbeddedBytesEqualTheFileInTheBuildTree) {
  std::ifstream file(RORIMET_FORMS_FILE, std::ios::binary);
  ASSERT_TRUE(file) << RORIMET_FORMS_FILE;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto embedded = app::FormBlockBytes();
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), embedded.begin(), embedded.end()));
}

TEST_F(FormBlock, EveryUnitDataDecodesExactlyByItsLayout) {
  for (const Window& w : *windows_) {
    for (const Item& item : w.items) {
      if (forms::IsMenuItemId(item.id)) continue;
      const forms::UnitLayout* layout = forms::FindUnitLayout(item.unit);
      ASSERT_NE(layout, nullptr) << std::hex << item.id;
      auto decoded = forms::DecodeUnitData(*layout, item.unitData);
      EXPECT_TRUE(decoded.ok()) << std::hex << item.id << " " << item.name << " error at "
                                << decoded.errorOffset;
    }
  }
}

TEST_F(FormBlock, OwnItemFirstMenuRunLastAndIdsByKind) {
  for (const Window& w : *windows_) {
    ASSERT_FALSE(w.items.empty());
    EXPECT_EQ(forms::KindOf(w.items[0].id), forms::ItemKind::Window);
    EXPECT_EQ(w.items[0].unit, forms::unit::kWindow);
    bool inMenu = false;
    for (std::size_t i = 1; i < w.items.size(); ++i) {
      bool menu = forms::IsMenuItemId(w.items[i].id);
      EXPECT_TRUE(!inMenu || menu) << "menu items must be the last run";
      inMenu = inMenu || menu;
      EXPECT_TRUE(forms::IsValidId(w.items[i].id));
    }
  }
  const Window& main = Get(kMainWindow);
  std::vector<std::pair<std::string, std::uint32_t>> menu;
  for (const Item& item : main.items)
    if (forms::IsMenuItemId(item.id)) menu.emplace_back(item.caption, item.level);
  const std::vector<std::pair<std::string, std::uint32_t>> expected = {
      {"文件", 0}, {"退出", 1}, {"帮助", 0}, {"关于", 1}, {"公司简介", 1}};
  EXPECT_EQ(menu, expected);
}

TEST_F(FormBlock, TabPagesHoldSixteenSixAndSixDirectChildren) {
  const Item* tab = Get(kMainWindow).Find(kTab);
  ASSERT_NE(tab, nullptr);
  std::vector<std::size_t> pages(1, 0);
  for (forms::ItemId child : tab->children) {
    if (child == 0) {
      pages.push_back(0);
      continue;
    }
    ++pages.back();
    const Item* item = Get(kMainWindow).Find(child);
    ASSERT_NE(item, nullptr) << std::hex << child;
    EXPECT_EQ(item->parent, kTab);
  }
  EXPECT_EQ(pages, (std::vector<std::size_t>{16, 6, 6}));
}

TEST_F(FormBlock, HandPointerOverEveryButtonComboBoxAndRadioBoxOfTheMainWindow) {
  for (const Item& item : Get(kMainWindow).items) {
    if (forms::IsMenuItemId(item.id)) continue;
    bool hand = item.unit == forms::unit::kButton || item.unit == forms::unit::kComboBox ||
                item.unit == forms::unit::kRadioBox;
    EXPECT_EQ(item.cursor, hand ? 32649u : 0u) << item.name;
  }
}

TEST_F(FormBlock, QuantityLabelsStartHiddenAndEmptyDataWhereStoredSo) {
  for (forms::ItemId id : {0x160102EBu, 0x160102E9u, 0x160102E8u, 0x160102E7u, 0x160102E6u}) {
    const Item* label = Get(kMainWindow).Find(id);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->state & forms::state::kVisible, 0u) << label->name;
  }
  for (forms::ItemId id : {0x160102F9u /* 分组框5 */, 0x160102E2u /* 单选框2 */})
    EXPECT_TRUE(Get(kMainWindow).Find(id)->unitData.empty()) << std::hex << id;
}

TEST_F(FormBlock, CoverLabelsLieAboveTheirButtons) {
  const std::pair<forms::ItemId, forms::ItemId> rows[] = {
      {0x16010396, 0x16010302}, {0x16010398, 0x16010314}, {0x16010399, 0x16010315},
      {0x1601039A, 0x16010316}, {0x1601039B, 0x16010317}, {0x1601039C, 0x16010318},
      {0x1601039D, 0x16010319}};
  const auto& items = Get(kMainWindow).items;
  auto position = [&](forms::ItemId id) {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].id == id) return i;
    return items.size();
  };
  for (auto [cover, button] : rows) EXPECT_LT(position(cover), position(button)) << std::hex << cover;
}

// The bindings that the handlers of the program are written against.
TEST_F(FormBlock, EventBindingsNameTheRightHandlers) {
  struct Binding { forms::WindowId window; forms::ItemId item; std::int32_t event; app::Handler handler; };
  using H = app::Handler;
  const Binding bindings[] = {
      {kMainWindow, 0x06010000, 0, H::onMainWindowCreated},
      {kMainWindow, 0x160102EC, 0, H::onMeasureSelected},   // 组合框1
      {kMainWindow, 0x160102EF, 0, H::onComputeClicked},    // 按钮1
      {kMainWindow, 0x160102A5, 0, H::onCloseClicked},      // 按钮2
      {kMainWindow, 0x1601029E, 0, H::onClockTick},         // 时钟1
      {kMainWindow, 0x16010302, 0, H::onConvertBar},        // 按钮3
      {kMainWindow, 0x16010319, 0, H::onConvertPsi},        // 按钮9
      {kMainWindow, 0x16010303, -7, H::onHighlightBar},     // 编辑框20
      {kMainWindow, 0x16010310, -7, H::onHighlightKgfCm2},  // 编辑框24
      {kMainWindow, 0x16010312, -7, H::onHighlightPsi},     // 编辑框26
      {kAboutWindow, 0x16010427, 0, H::onAboutOk},
      {kCompanyWindow, 0x16010438, 0, H::onCompanyOk},
  };
  for (const Binding& b : bindings) {
    const Item* item = Get(b.window).Find(b.item);
    ASSERT_NE(item, nullptr) << std::hex << b.item;
    ASSERT_TRUE(item->events.contains(b.event)) << std::hex << b.item;
    EXPECT_EQ(item->events.at(b.event), static_cast<std::int32_t>(b.handler)) << std::hex << b.item;
  }
  std::map<std::string, std::int32_t> clicks;
  for (const Item& item : Get(kMainWindow).items)
    if (forms::IsMenuItemId(item.id)) clicks[item.caption] = item.click;
  EXPECT_EQ(clicks["文件"], forms::kNoHandlerOffset);
  EXPECT_EQ(clicks["退出"], static_cast<std::int32_t>(H::onExitMenu));
  EXPECT_EQ(clicks["关于"], static_cast<std::int32_t>(H::onAboutMenu));
  EXPECT_EQ(clicks["公司简介"], static_cast<std::int32_t>(H::onCompanyMenu));
}

TEST(ProgramImage, CarriesTheFormBlockAndAFullHandlerTable) {
  app::ProgramImage image = app::MakeProgramImage(app::EmptyHandlerTable());
  EXPECT_EQ(image.handlers.size(), app::kHandlerCount);
  EXPECT_EQ(image.formBlock.data(), app::FormBlockBytes().data());
  ASSERT_FALSE(image.supportLibraries.empty());
  EXPECT_EQ(image.supportLibraries[0].number, forms::unit::kLabel >> 16);
  const auto* empty = reinterpret_cast<const std::uint8_t*>(app::EmptyText());
  EXPECT_GE(empty, image.constants.data());
  EXPECT_LT(empty, image.constants.data() + image.constants.size());
  EXPECT_EQ(*empty, 0);
}

}  // namespace
