// The property service: clamps, conversions, menu items, fatal errors.

#include <gtest/gtest.h>

#include <string>

#include "forms/runtime/font_fields.h"
#include "forms/runtime/runtime.h"
#include "forms/runtime/services.h"
#include "forms/runtime/control_ids.h"
#include "forms/runtime/testing.h"
#include "forms/units/label.h"
#include "forms/units/unit.h"
#include "platform/window.h"
#include "platform/event_loop.h"
#include "test_block.h"
#include "values/call_command.h"
#include "values/fatal_error.h"
#include "values/gbk.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "values/memory.h"

namespace runtime_test {
namespace {

using namespace forms;

constexpr int kEditContent = 8;  // EditBox: the text shown

// In these tests kMain is loaded and kDialog is not, so writes to kDialog reach only its stored
// record until a test loads it.
class PropertyTest : public TestBlockTest {};

// One row of the geometry table: the property index, the value written and the value expected back
// after clamping.
struct GeometryCase {
  const char* name;
  int index;
  std::int32_t written;
  std::int32_t read;
};
// Traced from the rows: 40000 reads back as 32627 and -40000 as -32627, so left and top may be
// negative, while a width of -5 reads as 0.
constexpr GeometryCase kGeometryCases[] = {
    {"left plain", prop::kLeft, 40, 40},
    {"left above the limit", prop::kLeft, 40000, 32627},
    {"top below the limit", prop::kTop, -40000, -32627},
    {"width negative", prop::kWidth, -5, 0},
    {"height above the limit", prop::kHeight, 50000, 32627},
};

TEST_F(PropertyTest, GeometryIsClampedLiveAndStored) {
  // Each row is checked twice, on the live label of the loaded main window and on the stored
  // record of the unloaded dialog, so the clamp must hold on both paths.
  for (const auto& c : kGeometryCases) {
    WriteInt(kMain, kShownLabel, c.index, c.written);
    EXPECT_EQ(ReadInt(kMain, kShownLabel, c.index), c.read) << c.name;
    // A window that is not loaded keeps the value in its record.
    WriteInt(kDialog, kDialogButton, c.index, c.written);
    EXPECT_EQ(ReadInt(kDialog, kDialogButton, c.index), c.read) << c.name << " (stored)";
  }
}

// An empty text value reads back as a null pointer rather than an empty string, and writing
// nullptr returns the content to that empty state.
TEST_F(PropertyTest, EmptyTextReadsAsNullAndTextRoundTrips) {
  EXPECT_EQ(ReadText(kMain, kEdit, kEditContent).get(), nullptr);
  WriteText(kMain, kEdit, kEditContent, "12.5");
  EXPECT_EQ(ReadText(kMain, kEdit, kEditContent).view(), "12.5");
  WriteText(kMain, kEdit, kEditContent, nullptr);
  EXPECT_EQ(ReadText(kMain, kEdit, kEditContent).get(), nullptr);
}

TEST_F(PropertyTest, TagIsACopyAndNullWhenEmpty) {
  EXPECT_EQ(ReadText(kMain, kCombo, prop::kTag).get(), nullptr);
  WriteText(kMain, kCombo, prop::kTag, "a longer tag");
  values::OwnedText tag = ReadText(kMain, kCombo, prop::kTag);
  EXPECT_EQ(tag.view(), "a longer tag");
  // The record grew in place: later items are still found.
  EXPECT_EQ(ReadText(kMain, kMenuExit, menuprop::kCaption).view(), values::Utf8ToGbk("退出"));
}

TEST_F(PropertyTest, DisabledIsLiveAndStored) {
  WriteBool(kMain, kCloseButton, prop::kDisabled, true);
  EXPECT_TRUE(ReadBool(kMain, kCloseButton, prop::kDisabled));
  WriteBool(kMain, kCloseButton, prop::kDisabled, false);
  EXPECT_FALSE(ReadBool(kMain, kCloseButton, prop::kDisabled));
}

// MenuBarBuildsForTesting counts menu bar rebuilds; writing the value already held must not cause
// one.
TEST_F(PropertyTest, MenuItemPropertiesRebuildOnlyOnAChange) {
  const std::string exit = values::Utf8ToGbk("退出");
  const int before = MenuBarBuildsForTesting();
  WriteText(kMain, kMenuExit, menuprop::kCaption, exit.c_str());
  WriteBool(kMain, kMenuExit, menuprop::kVisible, true);
  WriteBool(kMain, kMenuExit, menuprop::kChecked, false);
  EXPECT_EQ(MenuBarBuildsForTesting(), before) << "nothing changed";

  const std::string quit = values::Utf8ToGbk("退出程序");
  // The first real change: the count goes up by exactly one.
  WriteText(kMain, kMenuExit, menuprop::kCaption, quit.c_str());
  EXPECT_EQ(MenuBarBuildsForTesting(), before + 1);
  EXPECT_EQ(ReadText(kMain, kMenuExit, menuprop::kCaption).view(), quit);
  WriteBool(kMain, kMenuExit, menuprop::kChecked, true);
  EXPECT_TRUE(ReadBool(kMain, kMenuExit, menuprop::kChecked));
  WriteBool(kMain, kMenuHelp, menuprop::kVisible, false);
  EXPECT_FALSE(ReadBool(kMain, kMenuHelp, menuprop::kVisible));
  // Three changes give three rebuilds: the caption, the check mark and hiding the help item, even
  // though they touch two different items.
  EXPECT_EQ(MenuBarBuildsForTesting(), before + 3);
}

/// A byte-array value as the program passes it: an unused word, a u32
/// count, the bytes.
std::vector<std::uint8_t> ByteArray(std::vector<std::uint8_t> bytes) {
  // The first four bytes stay zero, the count sits at offset 4 in host byte order and the data
  // follows at offset 8. An empty array is therefore eight zero bytes, and four data bytes give a
  // 12-byte block with count 4.
  std::vector<std::uint8_t> block(8, 0);
  const auto count = static_cast<std::uint32_t>(bytes.size());
  std::memcpy(block.data() + 4, &count, 4);
  block.insert(block.end(), bytes.begin(), bytes.end());
  return block;
}

/// The block a read returned, released, as the bytes it held (whole block).
std::vector<std::uint8_t> TakeByteArray(std::uint64_t value) {
  // The 64-bit property value carries the block address; a null address gives an empty vector, not
  // an eight-byte empty array.
  const auto* block = reinterpret_cast<const std::uint8_t*>(static_cast<std::uintptr_t>(value));
  if (!block) return {};
  std::uint32_t count = 0;
  std::memcpy(&count, block + 4, 4);
  // The copy keeps the 8-byte header so it compares whole with ByteArray output, and it is taken
  // before FreeBlock releases the memory the read handed over.
  std::vector<std::uint8_t> whole(block, block + 8 + count);
  values::FreeBlock(block);
  return whole;
}

void WriteBytes(WindowId window, ItemId item, int index, const std::vector<std::uint8_t>& block) {
  const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(block.data()));
  // The address is split into low and high 32-bit halves, the same shape the font sub-field writes
  // use, with -1 in the sub-field position.
  WriteProperty(window, item, index, -1, static_cast<std::uint32_t>(address), static_cast<std::uint32_t>(address >> 32));
}

TEST_F(PropertyTest, MousePointerTravelsAsAByteArrayAndReplacesTheStoredBytes) {
  const std::vector<std::uint8_t> cross = ByteArray({0x07, 0x7F, 0, 0});  // IDC_CROSS 32515
  const std::vector<std::uint8_t> longer = ByteArray({1, 2, 3, 4, 5, 6, 7, 8, 9});
  for (WindowId window : {kMain, kDialog}) {  // loaded, and stored only
    const ItemId item = window == kMain ? kCombo : kDialogButton;
    // Each item starts with an empty pointer value. Writing the nine-byte array and then the
    // four-byte one makes the stored bytes grow and then shrink.
    EXPECT_EQ(TakeByteArray(ReadProperty(window, item, prop::kMousePointer)), ByteArray({}));
    WriteBytes(window, item, prop::kMousePointer, longer);
    EXPECT_EQ(TakeByteArray(ReadProperty(window, item, prop::kMousePointer)), longer);
    WriteBytes(window, item, prop::kMousePointer, cross);
    EXPECT_EQ(TakeByteArray(ReadProperty(window, item, prop::kMousePointer)), cross);
    // The following check compares against ByteArray({}), so a read after a null write must still
    // return a block with a zero count; a null address would give an empty vector and fail.
    WriteProperty(window, item, prop::kMousePointer, -1, 0, 0);  // null: no cursor
    EXPECT_EQ(TakeByteArray(ReadProperty(window, item, prop::kMousePointer)), ByteArray({}));
  }
  // The records after the one that grew and shrank are still intact.
  EXPECT_EQ(ReadText(kMain, kMenuExit, menuprop::kCaption).view(), values::Utf8ToGbk("退出"));
  EXPECT_EQ(ReadInt(kDialog, kLinkedButton, prop::kLeft), 50);
}

// Bytes that are no image come back unchanged, so the picture property is expected to keep written
// bytes without checking their content.
TEST_F(PropertyTest, UnitByteDataRoundTripsAsAByteArray) {
  const std::vector<std::uint8_t> notAPicture = ByteArray({'n', 'o', 't', 0, 'j', 'p', 'g'});
  WriteBytes(kMain, kShownLabel, labelprop::kPicture, notAPicture);
  EXPECT_EQ(TakeByteArray(ReadProperty(kMain, kShownLabel, labelprop::kPicture)), notAPicture);
  WriteProperty(kMain, kShownLabel, labelprop::kPicture, -1, 0, 0);
  EXPECT_EQ(TakeByteArray(ReadProperty(kMain, kShownLabel, labelprop::kPicture)), ByteArray({}));
}

TEST_F(PropertyTest, ChoiceWritesClampNegativeToZero) {
  struct Case { const char* name; std::int32_t written; std::int32_t read; };
  // The lowest int reads back as 0 too, just like -3.
  const Case cases[] = {{"in range", 2, 2}, {"negative", -3, 0}, {"lowest", INT32_MIN, 0}};
  for (const Case& c : cases) {
    WriteInt(kMain, kShownLabel, labelprop::kHorizontalAlignment, c.written);
    EXPECT_EQ(ReadInt(kMain, kShownLabel, labelprop::kHorizontalAlignment), c.read) << c.name;
  }
}

TEST_F(PropertyTest, FontSubFieldWrites) {
  auto field = [](int f) { return ReadProperty(kMain, kShownLabel, labelprop::kFont, f); };
  auto write = [](int f, std::uint64_t v) {
    WriteProperty(kMain, kShownLabel, labelprop::kFont, f, static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32));
  };
  // The face field returns the address of a text block, which OwnedText takes ownership of.
  auto face = [&] { return values::OwnedText(reinterpret_cast<char*>(static_cast<std::uintptr_t>(field(fontfield::kFace)))); };
  auto address = [](const char* text) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(text)); };
  const std::string song = values::Utf8ToGbk("宋体");

  // Escapement is kept modulo 3600: 3700 reads back as 100, while 900 is already in range.
  write(fontfield::kEscapement, 3700);
  EXPECT_EQ(field(fontfield::kEscapement), 100u) << "modulo a full circle";
  write(fontfield::kEscapement, 900);
  EXPECT_EQ(field(fontfield::kEscapement), 900u);
  // A non-zero value such as 5 reads back as 1.
  write(fontfield::kBold, 5);
  EXPECT_EQ(field(fontfield::kBold), 1u) << "weight 700";
  write(fontfield::kBold, 0);
  EXPECT_EQ(field(fontfield::kBold), 0u);
  write(fontfield::kItalic, 1);
  EXPECT_EQ(field(fontfield::kItalic), 1u);

  // 31 bytes are accepted. At 32 bytes the face falls back to the default name 宋体 instead of
  // keeping the earlier 31-byte name.
  const std::string kept(31, 'A');
  write(fontfield::kFace, address(kept.c_str()));
  EXPECT_EQ(face().view(), kept) << "31 bytes fit";
  const std::string tooLong(32, 'B');
  write(fontfield::kFace, address(tooLong.c_str()));
  EXPECT_EQ(face().view(), song);
  // Setting Arial first shows that an empty name resets to the default face rather than leaving
  // the previous one in place.
  write(fontfield::kFace, address("Arial"));
  write(fontfield::kFace, address(""));
  EXPECT_EQ(face().view(), song);
  write(fontfield::kFace, address("Arial"));
  write(fontfield::kFace, 0);
  EXPECT_EQ(face().view(), song) << "null is the empty name";
}

// A window's visibility is written through its own item, kOwnItem, and acts on the live top window
// at once.
TEST_F(PropertyTest, VisibleWritesOnTheWindowItemHideAndShowTheWindow) {
  // The dialog: shown, hidden and shown again through its own item.
  ASSERT_EQ(LoadWindow({kDialog, 0, false}), 0);
  platform::TopWindow* dialog = LiveTopWindow(kDialog);
  WriteBool(kDialog, kOwnItem, prop::kVisible, false);
  EXPECT_FALSE(dialog->IsShown());
  WriteBool(kDialog, kOwnItem, prop::kVisible, true);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_TRUE(ReadBool(kDialog, kOwnItem, prop::kVisible));
}

// ---- Fatal errors: exact texts on standard error (UTF-8), exit code -1.

using PropertyDeathTest = PropertyTest;

// A -1 exit status shows up as 255. The window id here is one the table does not hold.
TEST_F(PropertyDeathTest, WindowNotInTheTable) {
  EXPECT_EXIT(ReadProperty(0x52017777, kEdit, kEditContent), testing::ExitedWithCode(255),
              "错误信息：未载入欲访问窗口组件所在的窗口");
}

TEST_F(PropertyDeathTest, UnitPropertyOfAWindowNotLoaded) {
  // Index 8 is read on the button of the unloaded dialog. The pattern allows an optional CR before
  // each newline.
  EXPECT_EXIT(ReadProperty(kDialog, kDialogButton, 8), testing::ExitedWithCode(255),
              "运行时出错!\r?\n\r?\n错误信息：指定窗口尚未载入");
}

TEST_F(PropertyDeathTest, UnloadOfAWindowNotLoaded) {
  const values::ArgValue args[] = {values::ArgValue::WindowRef(kDialog, kOwnItem), {}};
  EXPECT_EXIT(values::CallCommand(values::CommandIndex::UnloadWindow, 2, args), testing::ExitedWithCode(255),
              "指定窗口或窗口组件不存在或尚未载入");
}

TEST_F(PropertyDeathTest, EventOfAnUnknownWindowOrItem) {
  // An unknown window fails on the window lookup. A record naming the loaded main window with an
  // unknown item fails one step later, on the item.
  EventRecord unknownWindow{0x52017777, 0, 0, {}};
  EXPECT_EXIT(DispatchEvent(unknownWindow), testing::ExitedWithCode(255), "未找到引发事件的窗口");
  EventRecord unknownItem{kMain, 0x16017777, 0, {}};
  EXPECT_EXIT(DispatchEvent(unknownItem), testing::ExitedWithCode(255), "未找到引发事件的窗口组件");
}

TEST_F(PropertyDeathTest, StartupWindowThatCannotLoad) {
  EXPECT_EXIT(LoadStartupWindow(0x52017777), testing::ExitedWithCode(255), "载入启动窗口失败");
}

TEST_F(PropertyDeathTest, DamagedFormBlock) {
  // ResetRuntimeForTesting clears the fixture's runtime state first, then StartUp is given a form
  // block too short to read its window table.
  static const std::uint8_t kTruncated[] = {8, 0, 0, 0, 1, 0, 1};  // window table cut short
  EXPECT_EXIT((ResetRuntimeForTesting(), StartUp({Handlers(), {}, kTruncated})), testing::ExitedWithCode(255),
              "载入窗口模板数据段出错!");
}

void FailWithCleanupProbe() {
  // The hook runs during the clean-up that follows the fatal error. It dispatches an event to the
  // main window and reports the suspension count and whether any handler took it.
  values::SetCleanupHook([] {
    EventRecord again{kMain, 0, 0, {}};
    const bool handled = DispatchEvent(again);
    std::fprintf(stderr, "suspended=%d handled=%d", EventSuspensionCount() > 0 ? 1 : 0, handled ? 1 : 0);
  });
  // Reading from a window not in the table raises the fatal error that runs the hook.
  ReadProperty(0x52017777, 0, 0);
}

TEST_F(PropertyDeathTest, EventsStaySuspendedAfterAFatalError) {
  // The clean-up runs with events suspended: no handler is reached from it.
  EXPECT_EXIT(FailWithCleanupProbe(), testing::ExitedWithCode(255), "suspended=1 handled=0");
}

}  // namespace
}  // namespace runtime_test
