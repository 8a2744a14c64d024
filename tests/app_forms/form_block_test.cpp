// The embedded form block of the three windows: its shape, every item's
// unit data against its layout, and the handler bindings the handlers rely on.
// The walk here is deliberately independent of the runtime's reader.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/form_block.h"
#include "app/handler_names.h"
#include "app/ids.h"
#include "app/program_image.h"
#include "forms/description/byte_stream.h"
#include "forms/description/form_block.h"
#include "forms/description/ids.h"
#include "forms/description/stored_font.h"
#include "forms/description/unit_layouts.h"
#include "forms/description/unit_values.h"
#include "forms/units/button.h"
#include "forms/units/combo_box.h"
#include "forms/units/edit_box.h"
#include "forms/units/group_box.h"
#include "forms/units/hyper_linker.h"
#include "forms/units/input_modes.h"
#include "forms/units/label.h"
#include "forms/units/radio_box.h"
#include "forms/units/tab.h"
#include "forms/units/timer.h"
#include "forms/units/window.h"
#include "values/gbk.h"

namespace {

// Short names for the three window ids and the main window's tab, used in the expectations below.
constexpr forms::WindowId kMainWindow = app::mainwin::kWindow;
constexpr forms::WindowId kAboutWindow = app::aboutwin::kWindow;
constexpr forms::WindowId kCompanyWindow = app::companywin::kWindow;
constexpr forms::ItemId kTab = app::mainwin::kTab;

// One entry of a window's item list. Control records and menu records fill different fields, and
// the last three fields are set only by WalkMenu.
struct Item {
  forms::ItemId id = 0;
  forms::UnitCode unit = 0;
  // Taken from the record's GBK text by GbkToUtf8 in WalkControl; WalkMenu leaves it empty.
  std::string name;  // UTF-8
  forms::ItemId parent = 0;
  // Tab children are listed with 0 between pages, as the tab-page test below counts them.
  std::vector<forms::ItemId> children;
  // The four bytes of the stored cursor read as one number; WalkControl expects exactly four.
  std::uint32_t cursor = 0;
  std::uint32_t state = 0;
  // Maps each event number to its handler offset; if a record lists the same event twice, the
  // later pair wins.
  std::map<std::int32_t, std::int32_t> events;
  // Every byte after the fixed control fields, which is the unit's own data. The unit-data test
  // decodes it against the unit's layout.
  std::vector<std::uint8_t> unitData;
  // Menu items
  std::uint32_t level = 0;
  std::string caption;  // UTF-8
  // Stays kNoHandlerOffset unless the menu record stores a handler.
  std::int32_t click = forms::kNoHandlerOffset;
};

// One window of the block, with two leading words that are only compared with fixed values, and
// its items in stored order.
struct Window {
  forms::WindowId id = 0;
  std::uint32_t reservedA = 0, reservedB = 0;
  std::vector<Item> items;
  // Linear search by id; returns nullptr when the window has no such item.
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
  // The reader keeps the first failure, and later reads do nothing, so every field can be read
  // without checks and Failed() is tested once below.
  forms::ByteReader r(body);
  std::string_view name, remark, tag;
  std::uint32_t word = 0, count = 0;
  std::span<const std::uint8_t> cursor;
  // The unit code comes first; later tests pick the layout and the expected properties by it.
  r.ReadU32(item.unit);
  r.Skip(20);  // event source link and four reserved words
  // Name and remark are zero-terminated GBK texts. Only the name is kept, and it is converted at
  // the end.
  r.ReadZeroText(name);
  r.ReadZeroText(remark);
  // These 24 bytes are skipped without being checked.
  r.Skip(4 + 16 + 4);  // live object, geometry, live cursor
  r.ReadU32(item.parent);
  r.ReadU32(count);
  // The loop stops at the first failed read, so a count from damaged bytes does not keep the loop
  // going past the end of the body.
  for (std::uint32_t i = 0; i < count && !r.Failed(); ++i) r.ReadU32(item.children.emplace_back());
  // A counted byte run rather than a plain word, so its length is checked separately at the next
  // assertion.
  r.ReadCountedBytes(cursor);
  // The tag text and the reserved word are read only to move past them.
  r.ReadZeroText(tag);
  r.ReadU32(word);  // reserved
  r.ReadU32(item.state);
  r.ReadU32(word);  // tab order
  r.ReadU32(count);
  // Event bindings are pairs of signed words, an event number and a handler offset, stored in
  // item.events.
  for (std::uint32_t i = 0; i < count && !r.Failed(); ++i) {
    std::int32_t event = 0, handler = 0;
    r.ReadI32(event);
    r.ReadI32(handler);
    item.events[event] = handler;
  }
  // The last 20 fixed bytes; whatever follows them belongs to the unit.
  r.Skip(20);
  // FailOffset reports where the body ran short, to find a record whose field sizes disagree with
  // this walk.
  EXPECT_FALSE(r.Failed()) << std::hex << id << " truncated at " << r.FailOffset();
  // Checked before LoadU32 reads the cursor as a four-byte word.
  EXPECT_EQ(cursor.size(), 4u) << std::hex << id;
  item.cursor = forms::LoadU32(cursor, 0);
  // r.Offset() is the end of the fixed fields, so the unit data is the remainder of the body.
  item.unitData.assign(body.begin() + r.Offset(), body.end());
  item.name = values::GbkToUtf8(std::string(name));
  return item;
}

// Walks a menu record, which shares the leading unit word, 20 skipped bytes, name and remark with
// control records. Then come shortcut, level, state, caption and click handler. A menu record must
// end right after its last 16 skipped bytes, because it carries no unit data.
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
  // AtEnd is checked here and not in WalkControl, because control records go on with unit data.
  EXPECT_TRUE(r.AtEnd()) << std::hex << id << ": menu record longer than its fields";
  item.caption = values::GbkToUtf8(std::string(caption));
  return item;
}

// Walks the whole block. A table length comes first, then one id word per window followed by an
// equal run of words that is skipped. For example, a length of 24 gives 3 windows: 12 bytes of ids
// and 12 skipped bytes. Each window then holds two words, two counted texts, an item count and a
// counted item list.
std::vector<Window> WalkBlock(std::span<const std::uint8_t> block) {
  forms::ByteReader r(block);
  std::uint32_t tableLength = 0;
  r.ReadU32(tableLength);
  // Each window takes 8 bytes of the table, which is why the length is divided by 8.
  std::vector<Window> windows(tableLength / 8);
  for (Window& w : windows) r.ReadU32(w.id);
  r.Skip(4 * windows.size());
  for (Window& w : windows) {
    std::string text1, text2;
    std::uint32_t count = 0;
    std::span<const std::uint8_t> list;
    r.ReadU32(w.reservedA);
    r.ReadU32(w.reservedB);
    // Both counted texts are read only to move past them.
    r.ReadCountedText(text1);
    r.ReadCountedText(text2);
    r.ReadU32(count);
    r.ReadCountedBytes(list);
    EXPECT_FALSE(r.Failed());
    // The item list opens with count ids and then count offsets. For example, with count 2 the ids
    // fill bytes 0-7, the offsets 8-15, and the first record starts at 16.
    const std::size_t recordsStart = 8 * std::size_t(count);
    std::size_t next = recordsStart;
    for (std::uint32_t i = 0; i < count; ++i) {
      forms::ItemId id = forms::LoadU32(list, 4 * i);
      std::size_t offset = forms::LoadU32(list, 4 * (count + i));
      // Offsets count from recordsStart, so the first record has offset 0 and each later one must
      // start where the previous record ended.
      EXPECT_EQ(recordsStart + offset, next) << "records must lie end to end in item order";
      // Each record begins with its own length word, and the body follows it.
      std::size_t length = forms::LoadU32(list, next);
      EXPECT_LE(next + 4 + length, list.size());
      // Stops before subspan once a length runs past the list, since the expectation above only
      // records the failure.
      if (next + 4 + length > list.size()) break;
      auto body = list.subspan(next + 4, length);
      // The id alone decides which walk applies, menu or control.
      w.items.push_back(forms::IsMenuItemId(id) ? WalkMenu(id, body) : WalkControl(id, body));
      next += 4 + length;
    }
    // Any bytes left after the last record show up here as a mismatch.
    EXPECT_EQ(next, list.size()) << std::hex << w.id << ": bytes after the last item record";
  }
  // The block must end with the last window.
  EXPECT_TRUE(r.AtEnd()) << "bytes after the last window";
  return windows;
}

// Walks the embedded block once per suite and shares the result through windows_, which is created
// in SetUpTestSuite and deleted in TearDownTestSuite.
class FormBlock : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { windows_ = new std::vector<Window>(WalkBlock(app::FormBlockBytes())); }
  static void TearDownTestSuite() { delete windows_; }
  // On a missing window it records a failure and returns an empty static Window, so a later Find
  // returns nullptr and does not crash.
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

// Window order must follow the table. Item counts include each window's own item and its menu
// items, and the two leading words must hold fixed values.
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

// Reads the file named by the build macro in binary mode. The four-iterator std::equal also
// requires both lengths to be equal.
TEST_F(FormBlock, EmbeddedBytesEqualTheFileInTheBuildTree) {
  std::ifstream file(RORIMET_FORMS_FILE, std::ios::binary);
  ASSERT_TRUE(file) << RORIMET_FORMS_FILE;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto embedded = app::FormBlockBytes();
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), embedded.begin(), embedded.end()));
}

// Menu items are skipped because they carry no unit data. A unit code with no known layout stops
// the test at once.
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

// Item 0 must be the window's own item. Once a menu item appears, every later item must be a menu
// item too.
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
  // Menu captions in stored order with their levels: level 0 for the two top menus and level 1 for
  // the entries under each.
  const std::vector<std::pair<std::string, std::uint32_t>> expected = {
      {"文件", 0}, {"退出", 1}, {"帮助", 0}, {"关于", 1}, {"公司简介", 1}};
  EXPECT_EQ(menu, expected);
}

// Item 0 of the tab's children runs from 0 to 2 page separators. This one-counter-per-page count
// means, for example, that {a, b, 0, c} gives {2, 1}.
TEST_F(FormBlock, TabPagesHoldSixteenSixAndSixDirectChildren) {
  const Item* tab = Get(kMainWindow).Find(kTab);
  ASSERT_NE(tab, nullptr);
  // Starts with one counter for the first page, and each 0 in the children opens the next page.
  std::vector<std::size_t> pages(1, 0);
  for (forms::ItemId child : tab->children) {
    if (child == 0) {
      pages.push_back(0);
      continue;
    }
    ++pages.back();
    const Item* item = Get(kMainWindow).Find(child);
    ASSERT_NE(item, nullptr) << std::hex << child;
    // Every child listed under the tab must also name the tab as its parent.
    EXPECT_EQ(item->parent, kTab);
  }
  EXPECT_EQ(pages, (std::vector<std::size_t>{16, 6, 6}));
}

// Buttons, combo boxes and radio boxes must store the cursor value 32649, and every other control
// of the main window must store 0.
TEST_F(FormBlock, HandPointerOverEveryButtonComboBoxAndRadioBoxOfTheMainWindow) {
  for (const Item& item : Get(kMainWindow).items) {
    if (forms::IsMenuItemId(item.id)) continue;
    bool hand = item.unit == forms::unit::kButton || item.unit == forms::unit::kComboBox ||
                item.unit == forms::unit::kRadioBox;
    EXPECT_EQ(item.cursor, hand ? 32649u : 0u) << item.name;
  }
}

// Each quantity label must have its visible flag clear. The two named items must store no unit
// data at all.
TEST_F(FormBlock, QuantityLabelsStartHiddenAndEmptyDataWhereStoredSo) {
  for (forms::ItemId id : app::mainwin::kQuantityLabels) {
    const Item* label = Get(kMainWindow).Find(id);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->state & forms::state::kVisible, 0u) << label->name;
  }
  for (forms::ItemId id : {0x160102F9u /* 分组框5 */, 0x160102E2u /* 单选框2 */})
    EXPECT_TRUE(Get(kMainWindow).Find(id)->unitData.empty()) << std::hex << id;
}

// Checks the stored item order only: each row's cover label must come earlier in the main window's
// item list than its button.
TEST_F(FormBlock, CoverLabelsLieAboveTheirButtons) {
  const auto& items = Get(kMainWindow).items;
  // Returns items.size() for an id that is not found, which fails the comparison for a missing
  // cover and passes it for a missing button.
  auto position = [&](forms::ItemId id) {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].id == id) return i;
    return items.size();
  };
  for (const auto& row : app::mainwin::kPageRows)
    EXPECT_LT(position(row.cover), position(row.button)) << std::hex << row.cover;
}

// The bindings that the handlers of the program are written against.
TEST_F(FormBlock, EventBindingsNameTheRightHandlers) {
  // The expected event of each item and the handler it must name. Event 0 is used for clicks,
  // creation, selection and ticks, and -7 for the pressure boxes' focus highlight.
  struct Binding { forms::WindowId window; forms::ItemId item; std::int32_t event; app::Handler handler; };
  using H = app::Handler;
  const Binding bindings[] = {
      {kMainWindow, app::mainwin::kOwnItem, 0, H::onMainWindowCreated},
      {kMainWindow, app::mainwin::kMeasureList, 0, H::onMeasureSelected},
      {kMainWindow, app::mainwin::kComputeButton, 0, H::onComputeClicked},
      {kMainWindow, app::mainwin::kCloseButton, 0, H::onCloseClicked},
      {kMainWindow, app::mainwin::kClock, 0, H::onClockTick},
      {kMainWindow, app::mainwin::kBarButton, 0, H::onConvertBar},
      {kMainWindow, app::mainwin::kPsiButton, 0, H::onConvertPsi},
      {kMainWindow, app::mainwin::kBarBox, -7, H::onHighlightBar},
      {kMainWindow, app::mainwin::kKgfBox, -7, H::onHighlightKgfCm2},
      {kMainWindow, app::mainwin::kPsiBox, -7, H::onHighlightPsi},
      {kAboutWindow, app::aboutwin::kOkButton, 0, H::onAboutOk},
      {kCompanyWindow, app::companywin::kOkButton, 0, H::onCompanyOk},
  };
  // ASSERT on contains comes first because events.at would throw on a missing key.
  for (const Binding& b : bindings) {
    const Item* item = Get(b.window).Find(b.item);
    ASSERT_NE(item, nullptr) << std::hex << b.item;
    ASSERT_TRUE(item->events.contains(b.event)) << std::hex << b.item;
    EXPECT_EQ(item->events.at(b.event), static_cast<std::int32_t>(b.handler)) << std::hex << b.item;
  }
  // Menu handlers are held on the menu records, not in events, so they are gathered by caption.
  // The top-level 文件 menu must have no handler.
  std::map<std::string, std::int32_t> clicks;
  for (const Item& item : Get(kMainWindow).items)
    if (forms::IsMenuItemId(item.id)) clicks[item.caption] = item.click;
  EXPECT_EQ(clicks["文件"], forms::kNoHandlerOffset);
  EXPECT_EQ(clicks["退出"], static_cast<std::int32_t>(H::onExitMenu));
  EXPECT_EQ(clicks["关于"], static_cast<std::int32_t>(H::onAboutMenu));
  EXPECT_EQ(clicks["公司简介"], static_cast<std::int32_t>(H::onCompanyMenu));
}

// ---- The stored content of every control, read back through the form
// description reader: one row per control of the three windows.

constexpr forms::ItemId kInputGroup = 0x160102E4;           // 分组框1
// Group box ids that serve as parent values in kControls, so each row can name its container.
constexpr forms::ItemId kPressureGroup = 0x160102DB;        // 分组框2
constexpr forms::ItemId kResultGroup = 0x160102C2;          // 分组框3
constexpr forms::ItemId kPressureResultGroup = 0x160102A9;  // 分组框4
constexpr forms::ItemId kUnitGroup = 0x160102F9;            // 分组框5

// A stored 宋体 font as pixel height and weight; height 0 means that no
// font is stored and the unit's default applies.
struct FontSpec {
  // Pixel height as a positive number, that is, the stored height negated by ReadFont; 0 together
  // with weight 0 means no stored font.
  int height = 0;
  int weight = 0;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
  // Lets gtest print a FontSpec as height/weight when an expectation fails.
  friend void PrintTo(const FontSpec& f, std::ostream* os) { *os << f.height << "/" << f.weight; }
};
// ReadFont returns {-1, -1} when a font does not decode, which equals none of these, so the row
// comparison fails as well.
constexpr FontSpec kNoFont{0, 0};
constexpr FontSpec kSong12{12, 400};
constexpr FontSpec kSong14{14, 400};
constexpr FontSpec kSong16{16, 400};
constexpr FontSpec kSong16Bold{16, 700};
constexpr FontSpec kSong19{19, 400};
constexpr FontSpec kSong19Bold{19, 700};
constexpr FontSpec kSong29Bold{29, 700};

// A named true, so the optional last field of a ControlRow reads as a word in the table.
constexpr bool kHidden = true;

// The notice shown on the About page and in the About window.
constexpr const char* kNoticeText =
    "注：\r\n  本软件为绿色免安装工具软件，个别杀毒软件会对本软件误报毒，如有此情况，请卸载此杀毒软件，更换其它杀毒软件，或者加入软件的白名单。\r\n   本软件绝对绿色，请用户放心使用！";

// One expected control. Bounds are compared as left, top, width and height. Parent 0 marks
// controls that sit directly on the About and company windows.
struct ControlRow {
  forms::WindowId window;
  forms::ItemId id;
  const char* name;
  forms::UnitCode unit;
  forms::Geometry bounds;
  forms::ItemId parent;
  FontSpec font;
  const char* text;  // caption, content or items joined by "|"; nullptr: our own text, not checked
  bool hidden = false;
};

// clang-format off
const ControlRow kControls[] = {
    {kMainWindow, 0x16010299, "选择夹1", forms::unit::kTab, {0, 8, 776, 616}, 0, kNoFont, "湿度(带压)换算|压力单位换算|关于"},
    {kMainWindow, 0x160102E4, "分组框1", forms::unit::kGroupBox, {16, 32, 360, 152}, kTab, kNoFont, "输入参数"},
    {kMainWindow, 0x160102EB, "标签7", forms::unit::kLabel, {48, 16, 80, 24}, kInputGroup, kSong16, "相对湿度：", kHidden},
    {kMainWindow, 0x160102E9, "标签9", forms::unit::kLabel, {48, 16, 80, 24}, kInputGroup, kSong16, "露  点：", kHidden},
    {kMainWindow, 0x160102E8, "标签10", forms::unit::kLabel, {48, 16, 80, 24}, kInputGroup, kSong16, "绝对湿度：", kHidden},
    {kMainWindow, 0x160102E7, "标签11", forms::unit::kLabel, {48, 16, 80, 24}, kInputGroup, kSong16, "混和比：", kHidden},
    {kMainWindow, 0x160102E6, "标签12", forms::unit::kLabel, {48, 16, 64, 24}, kInputGroup, kSong16, "体积比：", kHidden},
    {kMainWindow, 0x160102EE, "编辑框1", forms::unit::kEditBox, {168, 16, 80, 24}, kInputGroup, kSong16Bold, "10"},
    {kMainWindow, 0x160102EC, "组合框1", forms::unit::kComboBox, {256, 16, 80, 24}, kInputGroup, kSong16, "℃ td|%|ppm|g/m3|mg/m3|g/Kg"},
    {kMainWindow, 0x160102EA, "标签8", forms::unit::kLabel, {48, 48, 64, 24}, kInputGroup, kSong16, "温  度："},
    {kMainWindow, 0x160102ED, "编辑框3", forms::unit::kEditBox, {168, 48, 80, 24}, kInputGroup, kSong16Bold, "20"},
    {kMainWindow, 0x160102E5, "标签5", forms::unit::kLabel, {256, 48, 40, 24}, kInputGroup, kSong16, "℃"},
    {kMainWindow, 0x160102EF, "按钮1", forms::unit::kButton, {264, 104, 88, 32}, kInputGroup, kSong16Bold, "计算"},
    {kMainWindow, 0x160102F0, "标签2", forms::unit::kLabel, {8, 88, 112, 56}, kInputGroup, kNoFont, nullptr},
    {kMainWindow, 0x160102DB, "分组框2", forms::unit::kGroupBox, {392, 32, 360, 152}, kTab, kNoFont, "压力参数"},
    {kMainWindow, 0x160102DD, "标签13", forms::unit::kLabel, {8, 16, 104, 24}, kPressureGroup, kSong16, "请输入压力值："},
    {kMainWindow, 0x160102E1, "编辑框4", forms::unit::kEditBox, {128, 16, 80, 24}, kPressureGroup, kSong16Bold, "0.3"},
    {kMainWindow, 0x160102DE, "组合框2", forms::unit::kComboBox, {240, 16, 80, 24}, kPressureGroup, kSong16, "MPa|bar|mbar|Pa"},
    {kMainWindow, 0x160102DC, "标签51", forms::unit::kLabel, {16, 40, 72, 16}, kPressureGroup, kNoFont, "（相对压力）"},
    {kMainWindow, 0x160102E3, "单选框1", forms::unit::kRadioBox, {40, 76, 16, 16}, kPressureGroup, kNoFont, "单选框"},
    {kMainWindow, 0x160102E0, "标签1", forms::unit::kLabel, {64, 72, 184, 24}, kPressureGroup, kSong16, "当前压力转换为标准压力"},
    {kMainWindow, 0x160102E2, "单选框2", forms::unit::kRadioBox, {40, 112, 16, 16}, kPressureGroup, kNoFont, ""},
    {kMainWindow, 0x160102DF, "标签3", forms::unit::kLabel, {64, 108, 192, 24}, kPressureGroup, kSong16, "标准压力转换为当前压力"},
    {kMainWindow, 0x160102C2, "分组框3", forms::unit::kGroupBox, {16, 192, 360, 320}, kTab, kNoFont, "计算值"},
    {kMainWindow, 0x160102A9, "分组框4", forms::unit::kGroupBox, {392, 192, 360, 320}, kTab, kSong16, "带压换算"},
    {kMainWindow, 0x160102DA, "标签14", forms::unit::kLabel, {16, 24, 72, 24}, kResultGroup, kSong16, "相对湿度："},
    {kMainWindow, 0x160102D2, "编辑框2", forms::unit::kEditBox, {152, 24, 96, 24}, kResultGroup, kSong16, ""},
    {kMainWindow, 0x160102CA, "标签22", forms::unit::kLabel, {256, 24, 40, 24}, kResultGroup, kSong16, "%"},
    {kMainWindow, 0x160102AA, "标签30", forms::unit::kLabel, {16, 24, 72, 24}, kPressureResultGroup, kSong16, "相对湿度："},
    {kMainWindow, 0x160102C0, "编辑框19", forms::unit::kEditBox, {152, 24, 96, 24}, kPressureResultGroup, kSong16, ""},
    {kMainWindow, 0x160102C1, "标签45", forms::unit::kLabel, {256, 24, 40, 24}, kPressureResultGroup, kSong16, "%"},
    {kMainWindow, 0x160102D9, "标签15", forms::unit::kLabel, {16, 60, 72, 24}, kResultGroup, kSong16, "露点："},
    {kMainWindow, 0x160102D1, "编辑框5", forms::unit::kEditBox, {152, 60, 96, 24}, kResultGroup, kSong16, ""},
    {kMainWindow, 0x160102C9, "标签23", forms::unit::kLabel, {256, 60, 40, 24}, kResultGroup, kSong16, "℃"},
    {kMainWindow, 0x160102AB, "标签31", forms::unit::kLabel, {16, 60, 72, 24}, kPressureResultGroup, kSong16, "露点："},
    {kMainWindow, 0x160102BE, "编辑框18", forms::unit::kEditBox, {152, 60, 96, 24}, kPressureResultGroup, kSong16, ""},
    {kMainWindow, 0x160102BF, "标签44", forms::unit::kLabel, {256, 60, 40, 24}, kPressureResultGroup, kSong16, "℃"},
    {kMainWindow, 0x160102D8, "标签16", forms::unit::kLabel, {16, 96, 72, 24}, kResultGroup, kSong16, "体积比："},
    {kMainWindow, 0x160102D0, "编辑框6", forms::unit::kEditBox, {152, 96, 96, 24}, kResultGroup, kSong16, ""},
    {kMainWindow, 0x160102C8, "标签24", forms::unit::kLabel, {256, 96, 40, 24}, kResultGroup, kSong16, "ppm"},
    {kMainWindow, 0x160102AC, "标签32", forms::unit::kLabel, {16, 96, 72, 24}, kPressureResultGroup, kSong16, "体积比："},
    {kMainWindow, 0x160102BC, "编辑框17", forms::unit::kEditBox, {152, 96, 96, 24}, kPressureResultGroup, kSong16, ""},
    {kMainWindow, 0x160102BD, "标签43", forms::unit::kLabel, {256, 96, 40, 24}, kPressureResultGroup, kSong16, "ppm"},
    {kMainWindow, 0x160102D7, "标签17", forms::unit::kLabel, {16, 132, 72, 24}, kResultGroup, kSong16, "绝对湿度："},
    {kMainWindow, 0x160102CF, "编辑框7", forms::unit::kEditBox, {152, 132, 96, 24}, kResultGroup, kSong16, ""},
    {kMainWindow, 0x160102C7, "标签25", forms::unit::kLabel, {256, 132, 40, 24}, kResultGroup, kSong16, "g/m3"},
    {kMainWindow, 0x160102AD, "标签33", forms::unit::kLabel, {16, 132, 72, 24}, kPressureResultGroup, kSong16, "绝对湿度："},
    {kMainWindow, 0x160102BA, "编辑框16", forms::unit::kEditBox, {152, 132, 96, 24}, kPressureResultGroup, kSong16, ""},
    {kMainWindow, 0x160102BB, "标签42", forms::unit::kLabel, {256, 132, 40, 24}, kPressureResultGroup, kSong16, "g/m3"},
    {kMainWindow, 0x160102D3, "标签21", forms::unit::kLabel, {16, 168, 72, 24}, kResultGroup, kSong16, "绝对湿度："},
    {kMainWindow, 0x160102CE, "编辑框8", forms::unit::kEditBox, {152, 168, 96, 24}, kResultGroup, kSong16, ""},
    {kMainWindow, 0x160102C6, "标签26", forms::unit::kLabel, {256, 168, 40, 24}, kResultGroup, kSong16, "mg/m3"},
    {kMainWindow, 0x160102AE, "标签34", forms::unit::kLabel, {16, 168, 72, 24}, kPressureResultGroup, kSong16, "绝对湿度："},
    {kMainWindow, 0x160102B8, "编辑框15", forms::unit::kEditBox, {152, 168, 96, 24}, kPressureResultGroup, kSong16, ""},
    {kMainWindow, 0x160102B9, "标签41", forms::unit::kLabel, {256, 168, 40, 24}, kPressureResultGroup, kSong16, "mg/m3"},
    {kMainWindow, 0x160102D6, "标签18", forms::unit::kLabel, {16, 204, 72, 24}, kResultGroup, kSong16, "混和比："},
    {kMainWindow, 0x160102CD, "编辑框9", forms::unit::kEditBox, {152, 204, 96, 24}, kResultGroup, kSong16, ""},
    {kMainWindow, 0x160102C5, "标签27", forms::unit::kLabel, {256, 204, 40, 24}, kResultGroup, kSong16, "g/Kg"},
    {kMainWindow, 0x160102AF, "标签35", forms::unit::kLabel, {16, 204, 72, 24}, kPressureResultGroup, kSong16, "混和比："},
    {kMainWindow, 0x160102B6, "编辑框14", forms::unit::kEditBox, {152, 204, 96, 24}, kPressureResultGroup, kSong16, ""},
    {kMainWindow, 0x160102B7, "标签40", forms::unit::kLabel, {256, 204, 40, 24}, kPressureResultGroup, kSong16, "g/Kg"},
    {kMainWindow, 0x160102D4, "标签20", forms::unit::kLabel, {16, 240, 104, 24}, kResultGroup, kSong16, "饱和蒸汽压："},
    {kMainWindow, 0x160102CC, "编辑框10", forms::unit::kEditBox, {152, 240, 96, 24}, kResultGroup, kSong16, ""},
    {kMainWindow, 0x160102C4, "标签28", forms::unit::kLabel, {256, 240, 40, 24}, kResultGroup, kSong16, "pa"},
    {kMainWindow, 0x160102B0, "标签36", forms::unit::kLabel, {16, 240, 104, 24}, kPressureResultGroup, kSong16, "饱和蒸汽压："},
    {kMainWindow, 0x160102B5, "编辑框13", forms::unit::kEditBox, {152, 240, 96, 24}, kPressureResultGroup, kSong16, ""},
    {kMainWindow, 0x160102B4, "标签39", forms::unit::kLabel, {256, 240, 40, 24}, kPressureResultGroup, kSong16, "pa"},
    {kMainWindow, 0x160102D5, "标签19", forms::unit::kLabel, {16, 280, 72, 24}, kResultGroup, kSong16, "蒸汽压："},
    {kMainWindow, 0x160102CB, "编辑框11", forms::unit::kEditBox, {152, 280, 96, 24}, kResultGroup, kSong16, ""},
    {kMainWindow, 0x160102C3, "标签29", forms::unit::kLabel, {256, 280, 40, 24}, kResultGroup, kSong16, "pa"},
    {kMainWindow, 0x160102B1, "标签37", forms::unit::kLabel, {16, 280, 72, 24}, kPressureResultGroup, kSong16, "蒸汽压："},
    {kMainWindow, 0x160102B2, "编辑框12", forms::unit::kEditBox, {152, 280, 96, 24}, kPressureResultGroup, kSong16, ""},
    {kMainWindow, 0x160102B3, "标签38", forms::unit::kLabel, {256, 280, 40, 24}, kPressureResultGroup, kSong16, "pa"},
    {kMainWindow, 0x160102A3, "标签47", forms::unit::kLabel, {16, 520, 168, 24}, kTab, kSong12, "标签"},
    {kMainWindow, 0x160102A1, "标签49", forms::unit::kLabel, {192, 520, 32, 24}, kTab, kNoFont, "星期"},
    {kMainWindow, 0x160102A2, "标签48", forms::unit::kLabel, {232, 520, 32, 24}, kTab, kNoFont, "标签"},
    {kMainWindow, 0x160102A5, "按钮2", forms::unit::kButton, {280, 520, 88, 32}, kTab, kSong16Bold, "关闭"},
    {kMainWindow, 0x160102A6, "图片框1", forms::unit::kPicBox, {392, 520, 88, 80}, kTab, kNoFont, nullptr},
    {kMainWindow, 0x160102A0, "图片框2", forms::unit::kPicBox, {480, 520, 24, 24}, kTab, kNoFont, nullptr},
    {kMainWindow, 0x1601029F, "标签50", forms::unit::kLabel, {480, 544, 24, 56}, kTab, kNoFont, ""},
    {kMainWindow, 0x160102A8, "标签4", forms::unit::kLabel, {520, 528, 128, 24}, kTab, kNoFont, nullptr},
    {kMainWindow, 0x1601029D, "超级链接框1", forms::unit::kHyperLinker, {512, 552, 152, 16}, kTab, kNoFont, nullptr},
    {kMainWindow, 0x160102A7, "标签6", forms::unit::kLabel, {520, 568, 144, 24}, kTab, kNoFont, nullptr},
    {kMainWindow, 0x160102A4, "标签46", forms::unit::kLabel, {16, 576, 304, 24}, kTab, kNoFont, nullptr},
    {kMainWindow, 0x1601029E, "时钟1", forms::unit::kTimer, {696, 528, 40, 32}, kTab, kNoFont, nullptr},
    {kMainWindow, 0x160102FA, "标签52", forms::unit::kLabel, {248, 32, 264, 40}, kTab, kSong29Bold, "常用压力单位换算"},
    {kMainWindow, 0x160102F9, "分组框5", forms::unit::kGroupBox, {96, 80, 584, 440}, kTab, kNoFont, nullptr},
    {kMainWindow, 0x16010301, "标签55", forms::unit::kLabel, {40, 44, 120, 32}, kUnitGroup, kSong16, "巴(bar)"},
    {kMainWindow, 0x16010303, "编辑框20", forms::unit::kEditBox, {192, 40, 160, 40}, kUnitGroup, kSong19Bold, ""},
    {kMainWindow, 0x16010302, "按钮3", forms::unit::kButton, {400, 40, 104, 40}, kUnitGroup, kSong19Bold, "换算"},
    {kMainWindow, 0x16010396, "标签64", forms::unit::kLabel, {420, 48, 64, 24}, kUnitGroup, kSong16, "换算"},
    {kMainWindow, 0x1601031A, "标签56", forms::unit::kLabel, {40, 97, 120, 32}, kUnitGroup, kSong16, "兆帕(MPa)"},
    {kMainWindow, 0x1601030C, "编辑框21", forms::unit::kEditBox, {192, 93, 160, 40}, kUnitGroup, kSong19Bold, ""},
    {kMainWindow, 0x16010314, "按钮4", forms::unit::kButton, {400, 93, 104, 40}, kUnitGroup, kSong19Bold, "换算"},
    {kMainWindow, 0x16010398, "标签65", forms::unit::kLabel, {420, 101, 64, 24}, kUnitGroup, kSong16, "换算"},
    {kMainWindow, 0x1601031B, "标签57", forms::unit::kLabel, {40, 150, 120, 32}, kUnitGroup, kSong16, "千帕(KPa)"},
    {kMainWindow, 0x1601030E, "编辑框22", forms::unit::kEditBox, {192, 146, 160, 40}, kUnitGroup, kSong19Bold, ""},
    {kMainWindow, 0x16010315, "按钮5", forms::unit::kButton, {400, 146, 104, 40}, kUnitGroup, kSong19Bold, "换算"},
    {kMainWindow, 0x16010399, "标签66", forms::unit::kLabel, {420, 154, 64, 24}, kUnitGroup, kSong16, "换算"},
    {kMainWindow, 0x1601031C, "标签58", forms::unit::kLabel, {40, 203, 120, 32}, kUnitGroup, kSong16, "标准大气压"},
    {kMainWindow, 0x1601030F, "编辑框23", forms::unit::kEditBox, {192, 199, 160, 40}, kUnitGroup, kSong19Bold, ""},
    {kMainWindow, 0x16010316, "按钮6", forms::unit::kButton, {400, 199, 104, 40}, kUnitGroup, kSong19Bold, "换算"},
    {kMainWindow, 0x1601039A, "标签67", forms::unit::kLabel, {420, 207, 64, 24}, kUnitGroup, kSong16, "换算"},
    {kMainWindow, 0x1601031D, "标签59", forms::unit::kLabel, {24, 256, 120, 32}, kUnitGroup, kSong16, "公斤力/厘米"},
    {kMainWindow, 0x16010310, "编辑框24", forms::unit::kEditBox, {192, 252, 160, 40}, kUnitGroup, kSong19Bold, ""},
    {kMainWindow, 0x16010317, "按钮7", forms::unit::kButton, {400, 252, 104, 40}, kUnitGroup, kSong19Bold, "换算"},
    {kMainWindow, 0x1601039B, "标签68", forms::unit::kLabel, {420, 260, 64, 24}, kUnitGroup, kSong16, "换算"},
    {kMainWindow, 0x1601031E, "标签60", forms::unit::kLabel, {40, 309, 120, 32}, kUnitGroup, kSong16, "毫米汞柱(托)"},
    {kMainWindow, 0x16010311, "编辑框25", forms::unit::kEditBox, {192, 305, 160, 40}, kUnitGroup, kSong19Bold, ""},
    {kMainWindow, 0x16010318, "按钮8", forms::unit::kButton, {400, 305, 104, 40}, kUnitGroup, kSong19Bold, "换算"},
    {kMainWindow, 0x1601039C, "标签69", forms::unit::kLabel, {420, 313, 64, 24}, kUnitGroup, kSong16, "换算"},
    {kMainWindow, 0x1601031F, "标签61", forms::unit::kLabel, {40, 364, 120, 32}, kUnitGroup, kSong16, "磅/英寸  (PSI)"},
    {kMainWindow, 0x16010312, "编辑框26", forms::unit::kEditBox, {192, 360, 160, 40}, kUnitGroup, kSong19Bold, ""},
    {kMainWindow, 0x16010319, "按钮9", forms::unit::kButton, {400, 360, 104, 40}, kUnitGroup, kSong19Bold, "换算"},
    {kMainWindow, 0x1601039D, "标签70", forms::unit::kLabel, {420, 368, 64, 24}, kUnitGroup, kSong16, "换算"},
    {kMainWindow, 0x16010321, "标签62", forms::unit::kLabel, {144, 256, 16, 16}, kUnitGroup, kSong14, "2"},
    {kMainWindow, 0x16010322, "标签63", forms::unit::kLabel, {104, 368, 16, 16}, kUnitGroup, kSong14, "2"},
    {kMainWindow, 0x160102FE, "图片框3", forms::unit::kPicBox, {96, 536, 88, 64}, kTab, kNoFont, nullptr},
    {kMainWindow, 0x160102FC, "标签53", forms::unit::kLabel, {232, 536, 128, 24}, kTab, kNoFont, nullptr},
    {kMainWindow, 0x160102FB, "超级链接框2", forms::unit::kHyperLinker, {224, 560, 152, 16}, kTab, kNoFont, nullptr},
    {kMainWindow, 0x160102FD, "标签54", forms::unit::kLabel, {232, 576, 144, 24}, kTab, kNoFont, nullptr},
    {kMainWindow, 0x1601042D, "编辑框27", forms::unit::kEditBox, {120, 56, 448, 256}, kTab, kSong19, nullptr},
    {kMainWindow, 0x1601042E, "编辑框28", forms::unit::kEditBox, {120, 328, 448, 112}, kTab, kSong19,
     kNoticeText},
    {kMainWindow, 0x16010412, "图片框4", forms::unit::kPicBox, {8, 536, 88, 64}, kTab, kNoFont, nullptr},
    {kMainWindow, 0x16010413, "标签71", forms::unit::kLabel, {144, 536, 128, 24}, kTab, kNoFont, nullptr},
    {kMainWindow, 0x16010414, "超级链接框3", forms::unit::kHyperLinker, {136, 560, 152, 16}, kTab, kNoFont, nullptr},
    {kMainWindow, 0x16010415, "标签72", forms::unit::kLabel, {144, 576, 144, 24}, kTab, kNoFont, nullptr},
    {kAboutWindow, 0x1601042C, "编辑框2", forms::unit::kEditBox, {8, 216, 336, 88}, 0, kNoFont, kNoticeText},
    {kAboutWindow, 0x16010427, "按钮1", forms::unit::kButton, {232, 176, 72, 32}, 0, kNoFont, "确定"},
    {kAboutWindow, 0x16010424, "标签71", forms::unit::kLabel, {24, 152, 128, 24}, 0, kNoFont, nullptr},
    {kAboutWindow, 0x16010425, "超级链接框3", forms::unit::kHyperLinker, {16, 176, 152, 16}, 0, kNoFont, nullptr},
    {kAboutWindow, 0x16010426, "标签72", forms::unit::kLabel, {24, 192, 144, 24}, 0, kNoFont, nullptr},
    {kAboutWindow, 0x16010421, "编辑框1", forms::unit::kEditBox, {8, 8, 336, 304}, 0, kSong14, nullptr},
    {kCompanyWindow, 0x16010438, "按钮1", forms::unit::kButton, {416, 392, 80, 40}, 0, kNoFont, "确定"},
    {kCompanyWindow, 0x16010434, "标签71", forms::unit::kLabel, {104, 376, 128, 24}, 0, kNoFont, nullptr},
    {kCompanyWindow, 0x16010435, "超级链接框3", forms::unit::kHyperLinker, {96, 400, 152, 16}, 0, kNoFont, nullptr},
    {kCompanyWindow, 0x16010436, "标签72", forms::unit::kLabel, {104, 416, 144, 24}, 0, kNoFont, nullptr},
    {kCompanyWindow, 0x16010437, "图片框4", forms::unit::kPicBox, {0, 368, 88, 88}, 0, kNoFont, nullptr},
    {kCompanyWindow, 0x16010433, "编辑框1", forms::unit::kEditBox, {0, 0, 536, 368}, 0, kSong16, nullptr},
};
// clang-format on

class StoredBlock : public ::testing::Test {
 protected:
  // Parses through the runtime's reader, unlike the FormBlock suite's own walk, so both readers
  // are tested against the same bytes.
  static void SetUpTestSuite() {
    forms::FormBlockParseResult result = forms::ParseFormBlock(app::FormBlockBytes());
    ASSERT_TRUE(result.block) << result.error.what;
    // The parsed block is moved to the heap and kept until TearDownTestSuite deletes it.
    block_ = new forms::FormBlock(std::move(*result.block));
  }
  static void TearDownTestSuite() { delete block_; }

  // The control view of an item; fails the test when it is not stored.
  static std::optional<forms::ControlView> Control(forms::WindowId window, forms::ItemId id) {
    // Returns nullopt for an unknown window, an unknown id or a menu item, so callers can ASSERT
    // on the result.
    const forms::FormWindow* w = block_->FindWindow(window);
    if (w == nullptr) return std::nullopt;
    auto index = w->Items().Find(id);
    if (!index || w->Items().IsMenuItem(*index)) return std::nullopt;
    return w->Items().Control(*index);
  }
  // Reads an item's properties by its layout. With no layout it returns empty values; when
  // decoding fails it returns the layout's defaults, so a damaged record shows up as mismatching
  // values in the comparisons.
  static forms::UnitValues Values(const forms::ControlView& control) {
    const forms::UnitLayout* layout = forms::FindUnitLayout(control.Unit());
    if (layout == nullptr) return {};
    forms::UnitDecodeResult decoded = forms::DecodeUnitData(*layout, control.UnitData());
    return decoded.ok() ? decoded.values : forms::DefaultUnitValues(*layout);
  }
  static forms::FormBlock* block_;
};
forms::FormBlock* StoredBlock::block_ = nullptr;

// Left, top, width, height, printable by the test.
std::array<std::int32_t, 4> Box(const forms::Geometry& g) { return {g.left, g.top, g.width, g.height}; }

// The property that holds a unit's caption or content, and its font; -1 none.
int TextProperty(forms::UnitCode unit) {
  // The property holding a unit's single text. Tabs and combo boxes use ListProperty instead, and
  // other units return -1 and check no text.
  switch (unit) {
    case forms::unit::kLabel: return forms::labelprop::kCaption;
    case forms::unit::kButton: return forms::buttonprop::kCaption;
    case forms::unit::kGroupBox: return forms::groupprop::kCaption;
    case forms::unit::kRadioBox: return forms::radioprop::kCaption;
    case forms::unit::kEditBox: return forms::editprop::kContent;
    case forms::unit::kHyperLinker: return forms::linkprop::kCaption;
    default: return -1;
  }
}
// Properties holding a list of texts, which the control test joins with "|" in stored order.
int ListProperty(forms::UnitCode unit) {
  if (unit == forms::unit::kComboBox) return forms::comboprop::kItems;
  if (unit == forms::unit::kTab) return forms::tabprop::kPageCaptions;
  return -1;
}
// Units that return -1 here, such as tabs, timers and picture boxes, must have kNoFont in their
// row.
int FontProperty(forms::UnitCode unit) {
  switch (unit) {
    case forms::unit::kLabel: return forms::labelprop::kFont;
    case forms::unit::kButton: return forms::buttonprop::kFont;
    case forms::unit::kGroupBox: return forms::groupprop::kFont;
    case forms::unit::kRadioBox: return forms::radioprop::kFont;
    case forms::unit::kEditBox: return forms::editprop::kFont;
    case forms::unit::kComboBox: return forms::comboprop::kFont;
    case forms::unit::kHyperLinker: return forms::linkprop::kFont;
    default: return -1;
  }
}

// A stored LOGFONT: every stored font is 宋体 with the GB2312 character set.
FontSpec ReadFont(const forms::UnitBytes& logFont, const std::string& what) {
  // The character-set value that each stored font must carry; no other value is accepted.
  constexpr std::uint8_t kGb2312 = 134;
  // Empty font bytes mean that no font is stored, which the table writes as kNoFont.
  if (logFont.empty()) return kNoFont;
  const auto font = forms::DecodeStoredFont(logFont);
  EXPECT_TRUE(font.has_value()) << what << ": " << logFont.size() << " bytes";
  if (!font) return {-1, -1};
  EXPECT_EQ(font->charset, kGb2312) << what;
  EXPECT_EQ(values::GbkToUtf8(font->Face()), "宋体") << what;
  // A negative stored height is required before negating. Worked case: height -16 with weight 700
  // gives {16, 700}, which is kSong16Bold.
  EXPECT_LT(font->height, 0) << what << ": the height is stored as a character height";
  return {-font->height, font->weight};
}

// Checks every row of kControls against the runtime reader, then checks that each window has
// exactly as many rows as it has controls.
TEST_F(StoredBlock, EveryControlHasItsNameGeometryParentFontTextAndState) {
  std::map<forms::WindowId, std::size_t> rowsPerWindow;
  for (const ControlRow& row : kControls) {
    ++rowsPerWindow[row.window];
    const std::string what = row.name;
    auto control = Control(row.window, row.id);
    ASSERT_TRUE(control) << what << " missing";
    EXPECT_EQ(values::GbkToUtf8(control->Name()), row.name);
    EXPECT_EQ(control->Unit(), row.unit) << what;
    EXPECT_EQ(Box(control->Bounds()), Box(row.bounds)) << what;
    EXPECT_EQ(control->Parent(), row.parent) << what;

    const std::uint32_t flags = control->StateFlags();
    // Hidden rows must have the visible flag clear and all other rows must have it set; no control
    // may be disabled.
    EXPECT_EQ((flags & forms::state::kVisible) == 0, row.hidden) << what;
    EXPECT_EQ(flags & forms::state::kDisabled, 0u) << what;
    // Exactly the buttons, edit boxes, combo boxes and radio boxes must have the tab-stop flag.
    const bool tabStop = row.unit == forms::unit::kButton || row.unit == forms::unit::kEditBox ||
                         row.unit == forms::unit::kComboBox || row.unit == forms::unit::kRadioBox;
    EXPECT_EQ((flags & forms::state::kTabStop) != 0, tabStop) << what;

    const forms::UnitValues values = Values(*control);
    if (int p = FontProperty(row.unit); p >= 0) {
      EXPECT_EQ(ReadFont(values.Bytes(p), what), row.font) << what;
    } else {
      EXPECT_EQ(row.font, kNoFont) << what;
    }
    // A nullptr text skips only the text comparison; name, unit, bounds, parent, state and font
    // are still checked.
    if (row.text == nullptr) continue;
    std::string text;
    // Units with neither a text nor a list property leave text empty, so their row must then have
    // "" to pass.
    if (int p = TextProperty(row.unit); p >= 0) text = values::GbkToUtf8(values.Text(p));
    if (int p = ListProperty(row.unit); p >= 0)
      for (const std::string& entry : values.TextList(p)) text += (text.empty() ? "" : "|") + values::GbkToUtf8(entry);
    EXPECT_EQ(text, row.text) << what;
  }
  // Every control of a window has its row: a control added to the form
  // source without one is caught here.
  for (std::size_t w = 0; w < block_->WindowCount(); ++w) {
    // Starts at 1 to skip the window's own item, and leaves out menu items, so only controls are
    // counted.
    const forms::ItemList& items = block_->WindowAt(w).Items();
    std::size_t controls = 0;
    for (std::size_t i = 1; i < items.Count(); ++i) controls += items.IsMenuItem(i) ? 0 : 1;
    // operator[] yields 0 for a window with no rows, so a window whose controls are missing from
    // the table still fails here.
    EXPECT_EQ(rowsPerWindow[block_->WindowAt(w).Id()], controls) << std::hex << block_->WindowAt(w).Id();
  }
}

// Expected edit-box properties, read through Number; inputMode is cast to unsigned for the
// comparison.
struct EditRow {
  forms::WindowId window;
  forms::ItemId id;
  int inputMode;
  std::uint32_t multiLine, borderStyle, alignment, textColour, background;
};
// Background value expected on labels that are not listed in kColouredLabels, and stored on some
// edit boxes.
constexpr std::uint32_t kButtonFace = 0xFF000000;

// clang-format off
const EditRow kEditBoxes[] = {
    // window, id, input mode, multi-line, border style, alignment, text, background
    {kMainWindow, 0x160102EE, forms::inputmode::kAny, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框1
    {kMainWindow, 0x160102ED, forms::inputmode::kAny, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框3
    {kMainWindow, 0x160102E1, forms::inputmode::kAny, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框4
    {kMainWindow, 0x160102D2, forms::inputmode::kReadOnly, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框2
    {kMainWindow, 0x160102C0, forms::inputmode::kReadOnly, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框19
    {kMainWindow, 0x160102D1, forms::inputmode::kReadOnly, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框5
    {kMainWindow, 0x160102BE, forms::inputmode::kReadOnly, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框18
    {kMainWindow, 0x160102D0, forms::inputmode::kReadOnly, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框6
    {kMainWindow, 0x160102BC, forms::inputmode::kReadOnly, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框17
    {kMainWindow, 0x160102CF, forms::inputmode::kReadOnly, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框7
    {kMainWindow, 0x160102BA, forms::inputmode::kReadOnly, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框16
    {kMainWindow, 0x160102CE, forms::inputmode::kReadOnly, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框8
    {kMainWindow, 0x160102B8, forms::inputmode::kReadOnly, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框15
    {kMainWindow, 0x160102CD, forms::inputmode::kReadOnly, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框9
    {kMainWindow, 0x160102B6, forms::inputmode::kReadOnly, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框14
    {kMainWindow, 0x160102CC, forms::inputmode::kReadOnly, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框10
    {kMainWindow, 0x160102B5, forms::inputmode::kReadOnly, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框13
    {kMainWindow, 0x160102CB, forms::inputmode::kReadOnly, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框11
    {kMainWindow, 0x160102B2, forms::inputmode::kReadOnly, 0, 1, 0, 0x000000, 0x00FFFFFF},  // 编辑框12
    {kMainWindow, 0x16010303, forms::inputmode::kDecimalKeys, 0, 1, 1, 0x000000, 0x00FFFFFF},  // 编辑框20
    {kMainWindow, 0x1601030C, forms::inputmode::kDecimalKeys, 0, 1, 1, 0x000000, 0x00FFFFFF},  // 编辑框21
    {kMainWindow, 0x1601030E, forms::inputmode::kDecimalKeys, 0, 1, 1, 0x000000, 0x00FFFFFF},  // 编辑框22
    {kMainWindow, 0x1601030F, forms::inputmode::kDecimalKeys, 0, 1, 1, 0x000000, 0x00FFFFFF},  // 编辑框23
    {kMainWindow, 0x16010310, forms::inputmode::kDecimalKeys, 0, 1, 1, 0x000000, 0x00FFFFFF},  // 编辑框24
    {kMainWindow, 0x16010311, forms::inputmode::kDecimalKeys, 0, 1, 1, 0x000000, 0x00FFFFFF},  // 编辑框25
    {kMainWindow, 0x16010312, forms::inputmode::kDecimalKeys, 0, 1, 1, 0x000000, 0x00FFFFFF},  // 编辑框26
    {kMainWindow, 0x1601042D, forms::inputmode::kReadOnly, 1, 4, 0, 0x000000, 0x00FFFFFF},  // 编辑框27
    {kMainWindow, 0x1601042E, forms::inputmode::kReadOnly, 1, 1, 0, 0xFF0000, 0x00FFFFFF},  // 编辑框28
    {kAboutWindow, 0x1601042C, forms::inputmode::kReadOnly, 1, 1, 0, 0xFF0000, 0x00FFFFFF},  // 编辑框2
    {kAboutWindow, 0x16010421, forms::inputmode::kReadOnly, 1, 0, 0, 0x000000, 0xFF000000},  // 编辑框1
    {kCompanyWindow, 0x16010433, forms::inputmode::kReadOnly, 1, 4, 0, 0x800000, 0xFF000000},  // 编辑框1
};
// clang-format on

TEST_F(StoredBlock, EditBoxesHaveTheirInputModeLinesBorderAlignmentAndColours) {
  // Counts edit boxes across all windows, starting at item 1 to skip each window's own item. Every
  // edit box therefore needs a row in kEditBoxes.
  std::size_t editBoxes = 0;
  for (std::size_t w = 0; w < block_->WindowCount(); ++w)
    for (std::size_t i = 1; i < block_->WindowAt(w).Items().Count(); ++i)
      editBoxes += block_->WindowAt(w).Items().UnitAt(i) == forms::unit::kEditBox ? 1 : 0;
  EXPECT_EQ(std::size(kEditBoxes), editBoxes);
  for (const EditRow& row : kEditBoxes) {
    auto control = Control(row.window, row.id);
    ASSERT_TRUE(control) << std::hex << row.id;
    const std::string what = values::GbkToUtf8(control->Name());
    const forms::UnitValues values = Values(*control);
    EXPECT_EQ(values.Number(forms::editprop::kInputMode), static_cast<std::uint32_t>(row.inputMode)) << what;
    EXPECT_EQ(values.Number(forms::editprop::kMultiLine), row.multiLine) << what;
    EXPECT_EQ(values.Number(forms::editprop::kBorderStyle), row.borderStyle) << what;
    EXPECT_EQ(values.Number(forms::editprop::kAlignment), row.alignment) << what;
    EXPECT_EQ(values.Number(forms::editprop::kTextColour), row.textColour) << what;
    EXPECT_EQ(values.Number(forms::editprop::kBackground), row.background) << what;
  }
}

// Labels are black on the default background unless listed here.
struct LabelColours {
  // An override for one label; every label not listed here must have text 0x000000 and background
  // kButtonFace.
  forms::WindowId window;
  forms::ItemId id;
  std::uint32_t text, background;
};
// clang-format off
const LabelColours kColouredLabels[] = {
    {kMainWindow, 0x1601029F, 0x000000, 0x00FFFFFF},  // 标签50
    {kMainWindow, 0x160102A4, 0x80E000, 0xFF000000},  // 标签46
    {kMainWindow, 0x160102FA, 0x0000FF, 0xFF000000},  // 标签52
    {kMainWindow, 0x16010301, 0xFF0000, 0xFF000000},  // 标签55
    {kMainWindow, 0x16010396, 0x808080, 0xFF000000},  // 标签64
    {kMainWindow, 0x1601031A, 0xFF0000, 0xFF000000},  // 标签56
    {kMainWindow, 0x16010398, 0x808080, 0xFF000000},  // 标签65
    {kMainWindow, 0x1601031B, 0xFF0000, 0xFF000000},  // 标签57
    {kMainWindow, 0x16010399, 0x808080, 0xFF000000},  // 标签66
    {kMainWindow, 0x1601031C, 0xFF0000, 0xFF000000},  // 标签58
    {kMainWindow, 0x1601039A, 0x808080, 0xFF000000},  // 标签67
    {kMainWindow, 0x1601031D, 0xFF0000, 0xFF000000},  // 标签59
    {kMainWindow, 0x1601039B, 0x808080, 0xFF000000},  // 标签68
    {kMainWindow, 0x1601031E, 0xFF0000, 0xFF000000},  // 标签60
    {kMainWindow, 0x1601039C, 0x808080, 0xFF000000},  // 标签69
    {kMainWindow, 0x1601031F, 0xFF0000, 0xFF000000},  // 标签61
    {kMainWindow, 0x1601039D, 0x808080, 0xFF000000},  // 标签70
    {kMainWindow, 0x16010321, 0xFF0000, 0xFF000000},  // 标签62
    {kMainWindow, 0x16010322, 0xFF0000, 0xFF000000},  // 标签63
};
// clang-format on

TEST_F(StoredBlock, LabelsAreBlackOnTheDefaultBackgroundUnlessListed) {
  for (std::size_t w = 0; w < block_->WindowCount(); ++w) {
    const forms::FormWindow& window = block_->WindowAt(w);
    for (std::size_t i = 1; i < window.Items().Count(); ++i) {
      if (window.Items().UnitAt(i) != forms::unit::kLabel) continue;
      const forms::ControlView label = window.Items().Control(i);
      // Starts from the default colours, and the loop below replaces them when the table holds a
      // row for this window and id.
      LabelColours expected{window.Id(), window.Items().IdAt(i), 0x000000, kButtonFace};
      for (const LabelColours& row : kColouredLabels)
        if (row.window == window.Id() && row.id == expected.id) expected = row;
      const forms::UnitValues values = Values(label);
      const std::string what = values::GbkToUtf8(label.Name());
      EXPECT_EQ(values.Number(forms::labelprop::kTextColour), expected.text) << what;
      EXPECT_EQ(values.Number(forms::labelprop::kBackground), expected.background) << what;
    }
  }
}

// Single stored numbers that the windows' behaviour starts from.
struct NumberRow {
  // One stored number: the item that holds it, its property index and the value it must have.
  const char* what;
  forms::WindowId window;
  forms::ItemId id;
  int property;
  std::uint32_t value;
};
// kFixedFrame holds the value 2 that the three windows' border-style rows expect.
constexpr std::uint32_t kFixedFrame = 2;  // window border style: fixed size
// Rows for ids 0x06010000, 0x0601041B and 0x06010432 read the windows' own items, which Control
// returns like any other control.
const NumberRow kStoredNumbers[] = {
    {"main window frame", kMainWindow, 0x06010000, forms::windowprop::kBorderStyle, kFixedFrame},
    {"main window centred", kMainWindow, 0x06010000, forms::windowprop::kStartPosition, forms::startpos::kCentred},
    {"main window minimize box", kMainWindow, 0x06010000, forms::windowprop::kMinimizeBox, 1},
    {"main window no maximize box", kMainWindow, 0x06010000, forms::windowprop::kMaximizeBox, 0},
    {"main window close box", kMainWindow, 0x06010000, forms::windowprop::kControlBox, 1},
    {"About frame", kAboutWindow, 0x0601041B, forms::windowprop::kBorderStyle, kFixedFrame},
    {"About centred", kAboutWindow, 0x0601041B, forms::windowprop::kStartPosition, forms::startpos::kCentred},
    {"About no minimize box", kAboutWindow, 0x0601041B, forms::windowprop::kMinimizeBox, 0},
    {"About no maximize box", kAboutWindow, 0x0601041B, forms::windowprop::kMaximizeBox, 0},
    {"About close box", kAboutWindow, 0x0601041B, forms::windowprop::kControlBox, 1},
    {"company frame", kCompanyWindow, 0x06010432, forms::windowprop::kBorderStyle, kFixedFrame},
    {"company centred", kCompanyWindow, 0x06010432, forms::windowprop::kStartPosition, forms::startpos::kCentred},
    {"company no minimize box", kCompanyWindow, 0x06010432, forms::windowprop::kMinimizeBox, 0},
    {"company no maximize box", kCompanyWindow, 0x06010432, forms::windowprop::kMaximizeBox, 0},
    {"company close box", kCompanyWindow, 0x06010432, forms::windowprop::kControlBox, 1},
    {"page 0 first", kMainWindow, kTab, forms::tabprop::kCurrentPage, 0},
    {"组合框1 drop-down list", kMainWindow, 0x160102EC, forms::comboprop::kStyle, forms::combostyle::kDropDownList},
    {"组合框1 item 0 selected", kMainWindow, 0x160102EC, forms::comboprop::kSelection, 0},
    {"组合框2 drop-down list", kMainWindow, 0x160102DE, forms::comboprop::kStyle, forms::combostyle::kDropDownList},
    {"组合框2 item 0 selected", kMainWindow, 0x160102DE, forms::comboprop::kSelection, 0},
    {"单选框1 checked", kMainWindow, 0x160102E3, forms::radioprop::kChecked, 1},
    {"单选框2 not checked", kMainWindow, 0x160102E2, forms::radioprop::kChecked, 0},
    {"时钟1 period 1 ms", kMainWindow, 0x1601029E, forms::timerprop::kPeriod, 1},
};

// Stops at the first missing item, and compares each value after Values has decoded it.
TEST_F(StoredBlock, StoredNumbersOfWindowsAndControls) {
  for (const NumberRow& row : kStoredNumbers) {
    auto control = Control(row.window, row.id);
    ASSERT_TRUE(control) << row.what;
    EXPECT_EQ(Values(*control).Number(row.property), row.value) << row.what;
  }
}

// Item 0 of each window must be its own item. Its bounds give the window's outer position and
// size, and the title is read from windowprop::kTitle.
TEST_F(StoredBlock, WindowsHaveTheirTitleAndOuterSize) {
  struct Row { forms::WindowId window; forms::ItemId own; const char* title; forms::Geometry bounds; };
  const Row rows[] = {{kMainWindow, 0x06010000, "Rorimet", {50, 50, 778, 670}},
                      {kAboutWindow, 0x0601041B, "关于Rorimet", {50, 50, 360, 340}},
                      {kCompanyWindow, 0x06010432, "公司简介", {50, 50, 540, 482}}};
  for (const Row& row : rows) {
    const forms::FormWindow* window = block_->FindWindow(row.window);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Items().IdAt(0), row.own);
    const forms::ControlView own = window->Items().Control(0);
    EXPECT_EQ(Box(own.Bounds()), Box(row.bounds)) << row.title;
    EXPECT_EQ(values::GbkToUtf8(Values(own).Text(forms::windowprop::kTitle)), row.title);
  }
}

// The About texts of the main window's third page and of the About window
// are one text each.
TEST_F(StoredBlock, AboutPageAndAboutWindowShowTheSameTexts) {
  // Pairs of main-window page boxes and About-window boxes whose stored contents must be
  // identical.
  const std::pair<forms::ItemId, forms::ItemId> pairs[] = {{0x1601042D, 0x16010421},   // version text
                                                           {0x1601042E, 0x1601042C}};  // notice text
  for (auto [page, about] : pairs) {
    auto a = Control(kMainWindow, page), b = Control(kAboutWindow, about);
    ASSERT_TRUE(a && b);
    // Compares the stored GBK bytes before any conversion, so the two texts must match byte for
    // byte.
    EXPECT_EQ(Values(*a).Text(forms::editprop::kContent), Values(*b).Text(forms::editprop::kContent))
        << std::hex << page;
  }
  // Checks the main-window version text only, which already equals the About copy through the loop
  // above.
  auto version = Control(kMainWindow, 0x1601042D);
  const std::string text = values::GbkToUtf8(Values(*version).Text(forms::editprop::kContent));
  // rfind with position 0 can match only at the start, so this is a prefix test on the first line.
  EXPECT_EQ(text.rfind("版本：V3.0\r\n", 0), 0u);
  // The paragraph must appear somewhere after a blank line. Its position is not checked.
  EXPECT_NE(text.find("\r\n\r\n  本软件参考克拉柏龙-克拉修斯公式，并结合中华人民共和国国家标准－湿度测量方法"
                      "(GB/T 11605-2005)附录中饱和水气压及相关参数表基础上完成的。\r\n"),
            std::string::npos);
}

// Builds an image from an empty handler table. It checks that the handler table has kHandlerCount
// entries and that the form block points at the embedded bytes themselves, since data() is
// compared.
TEST(ProgramImage, CarriesTheFormBlockAndAFullHandlerTable) {
  app::ProgramImage image = app::MakeProgramImage(app::EmptyHandlerTable());
  EXPECT_EQ(image.handlers.size(), app::kHandlerCount);
  EXPECT_EQ(image.formBlock.data(), app::FormBlockBytes().data());
  ASSERT_FALSE(image.supportLibraries.empty());
  // The first support library's number must equal the upper 16 bits of the label unit code.
  EXPECT_EQ(image.supportLibraries[0].number, forms::unit::kLabel >> 16);
  // EmptyText must point inside the image's constant area and at a zero byte.
  const auto* empty = reinterpret_cast<const std::uint8_t*>(app::EmptyText());
  EXPECT_GE(empty, image.constants.data());
  EXPECT_LT(empty, image.constants.data() + image.constants.size());
  EXPECT_EQ(*empty, 0);
}

}  // namespace
