#pragma once
// Small form blocks for the reader's tests, built with the writer.

#include <cstdint>
#include <vector>

#include "forms/description/form_records.h"

namespace forms::test {

inline constexpr WindowId kMainWindow = 0x52010001;
inline constexpr WindowId kOtherWindow = 0x5201041b;
inline constexpr ItemId kWindowItem = 0x06010000;
inline constexpr ItemId kLabel = 0x16010101;     // a Label with unit data and a tag
inline constexpr ItemId kTab = 0x16010102;       // a Tab holding two pages
inline constexpr ItemId kButton = 0x16010103;    // a Button with three event pairs
inline constexpr ItemId kMenuFile = 0x26010001;  // "文件"
inline constexpr ItemId kMenuExit = 0x26010002;  // "退出", click handler at position 0
inline constexpr ItemId kMenuHelp = 0x26010003;  // "帮助", no handler
inline constexpr ItemId kMenuAbout = 0x26010004; // "关于", click handler at position 3

ControlRecord MakeControl(UnitCode unit, const char* utf8Name);
MenuItemRecord MakeMenuItem(const char* utf8Caption, std::uint32_t level, std::int32_t handler);

/// The main window: window item, Label, Tab, Button, then a menu run.
WindowRecord MainWindowRecord();
/// A second window with only its own item.
WindowRecord OtherWindowRecord();
std::vector<WindowRecord> SampleWindows();
std::vector<std::uint8_t> SampleBlock();

}  // namespace forms::test
