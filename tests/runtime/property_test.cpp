// The property service: clamps, conversions, menu items, fatal errors.

#include <gtest/gtest.h>

#include <string>

#include "forms/runtime/runtime.h"
#include "forms/runtime/services.h"
#include "forms/runtime/unit_properties.h"
#include "forms/units/unit.h"
#include "platform/event_loop.h"
#include "test_block.h"
#include "values/call_command.h"
#include "values/fatal_error.h"
#include "values/gbk.h"

#include <cstdio>

namespace runtime_test {
namespace {

using namespace forms;

constexpr int kEditContent = 8;  // EditBox: the text shown

class PropertyTest : public testing::Test {
 protected:
  void SetUp() override {
    StartOnTestBlock();
    LoadStartupWindow(kMain);
  }
  void TearDown() override {
    ResetRuntimeForTesting();
    platform::ProcessPendingEvents();
  }
};

struct GeometryCase {
  const char* name;
  int index;
  std::int32_t written;
  std::int32_t read;
};
constexpr GeometryCase kGeometryCases[] = {
    {"left plain", prop::kLeft, 40, 40},
    {"left above the limit", prop::kLeft, 40000, 32627},
    {"top below the limit", prop::kTop, -40000, -32627},
    {"width negative", prop::kWidth, -5, 0},
    {"height above the limit", prop::kHeight, 50000, 32627},
};

TEST_F(PropertyTest, GeometryIsClampedLiveAndStored) {
  for (const auto& c : kGeometryCases) {
    WriteInt(kMain, kShownLabel, c.index, c.written);
    EXPECT_EQ(ReadInt(kMain, kShownLabel, c.index), c.read) << c.name;
    // A window that is not loaded keeps the value in its record.
    WriteInt(kDialog, kDialogButton, c.index, c.written);
    EXPECT_EQ(ReadInt(kDialog, kDialogButton, c.index), c.read) << c.name << " (stored)";
  }
}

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

TEST_F(PropertyTest, MenuItemPropertiesRebuildOnlyOnAChange) {
  const std::string exit = values::Utf8ToGbk("退出");
  const int before = MenuBarBuildsForTesting();
  WriteText(kMain, kMenuExit, menuprop::kCaption, exit.c_str());
  WriteBool(kMain, kMenuExit, menuprop::kVisible, true);
  WriteBool(kMain, kMenuExit, menuprop::kChecked, false);
  EXPECT_EQ(MenuBarBuildsForTesting(), before) << "nothing changed";

  const std::string quit = values::Utf8ToGbk("退出程序");
  WriteText(kMain, kMenuExit, menuprop::kCaption, quit.c_str());
  EXPECT_EQ(MenuBarBuildsForTesting(), before + 1);
  EXPECT_EQ(ReadText(kMain, kMenuExit, menuprop::kCaption).view(), quit);
  WriteBool(kMain, kMenuExit, menuprop::kChecked, true);
  EXPECT_TRUE(ReadBool(kMain, kMenuExit, menuprop::kChecked));
  WriteBool(kMain, kMenuHelp, menuprop::kVisible, false);
  EXPECT_FALSE(ReadBool(kMain, kMenuHelp, menuprop::kVisible));
  EXPECT_EQ(MenuBarBuildsForTesting(), before + 3);
}

// ---- Fatal errors: exact texts on standard error (UTF-8), exit code -1.

using PropertyDeathTest = PropertyTest;

TEST_F(PropertyDeathTest, WindowNotInTheTable) {
  EXPECT_EXIT(ReadProperty(0x52017777, kEdit, kEditContent), testing::ExitedWithCode(255),
              "错误信息：未载入欲访问窗口组件所在的窗口");
}

TEST_F(PropertyDeathTest, UnitPropertyOfAWindowNotLoaded) {
  EXPECT_EXIT(ReadProperty(kDialog, kDialogButton, 8), testing::ExitedWithCode(255),
              "运行时出错!\r?\n\r?\n错误信息：指定窗口尚未载入");
}

TEST_F(PropertyDeathTest, UnloadOfAWindowNotLoaded) {
  const values::ArgValue args[] = {values::ArgValue::WindowRef(kDialog, kOwnItem), {}};
  EXPECT_EXIT(values::CallCommand(values::CommandIndex::UnloadWindow, 2, args), testing::ExitedWithCode(255),
              "指定窗口或窗口组件不存在或尚未载入");
}

TEST_F(PropertyDeathTest, EventOfAnUnknownWindowOrItem) {
  EventRecord unknownWindow{0x52017777, 0, 0, {}};
  EXPECT_EXIT(DispatchEvent(unknownWindow), testing::ExitedWithCode(255), "未找到引发事件的窗口");
  EventRecord unknownItem{kMain, 0x16017777, 0, {}};
  EXPECT_EXIT(DispatchEvent(unknownItem), testing::ExitedWithCode(255), "未找到引发事件的窗口组件");
}

TEST_F(PropertyDeathTest, StartupWindowThatCannotLoad) {
  EXPECT_EXIT(LoadStartupWindow(0x52017777), testing::ExitedWithCode(255), "载入启动窗口失败");
}

TEST_F(PropertyDeathTest, DamagedFormBlock) {
  static const std::uint8_t kTruncated[] = {8, 0, 0, 0, 1, 0, 1};  // window table cut short
  EXPECT_EXIT((ResetRuntimeForTesting(), StartUp({Handlers(), {}, kTruncated})), testing::ExitedWithCode(255),
              "载入窗口模板数据段出错!");
}

void FailWithCleanupProbe() {
  values::SetCleanupHook([] {
    EventRecord again{kMain, 0, 0, {}};
    const bool handled = DispatchEvent(again);
    std::fprintf(stderr, "suspended=%d handled=%d", EventSuspensionCount() > 0 ? 1 : 0, handled ? 1 : 0);
  });
  ReadProperty(0x52017777, 0, 0);
}

TEST_F(PropertyDeathTest, EventsStaySuspendedAfterAFatalError) {
  // The clean-up runs with events suspended: no handler is reached from it.
  EXPECT_EXIT(FailWithCleanupProbe(), testing::ExitedWithCode(255), "suspended=1 handled=0");
}

}  // namespace
}  // namespace runtime_test
