/*
 * Builds the sample windows as plain records and serializes them with WriteFormBlock, so the
 * reader tests can compare parsed values with the ones set here. The main window lists its items
 * in the order tests index by, and the other window holds one item.
 */
#include "test_blocks.h"

#include "forms/description/form_writer.h"
#include "values/gbk.h"

namespace forms::test {

// These are the defaults every control gets unless a caller overrides them: bounds {10,20,100,24},
// a four-zero cursor and visible plus tab-stop state.
ControlRecord MakeControl(UnitCode unit, const char* utf8Name) {
  ControlRecord r;
  r.unit = unit;
  r.name = values::Utf8ToGbk(utf8Name);
  r.geometry = {10, 20, 100, 24};
  r.cursor = {0, 0, 0, 0};
  r.stateFlags = state::kVisible | state::kTabStop;
  return r;
}

MenuItemRecord MakeMenuItem(const char* utf8Caption, std::uint32_t level, std::int32_t handler) {
  MenuItemRecord r;
  r.caption = values::Utf8ToGbk(utf8Caption);
  r.level = level;
  r.clickHandler = handler;
  return r;
}

WindowRecord MainWindowRecord() {
  WindowRecord w;
  w.id = kMainWindow;
  w.reservedA = 0x00B82144;
  w.reservedB = 0x1901000F;

  ControlRecord window = MakeControl(unit::kWindow, "");
  window.geometry = {50, 50, 778, 670};
  window.events = {{0, 7}};

  ControlRecord label = MakeControl(unit::kLabel, "标签1");
  label.parent = kTab;
  label.tag = values::Utf8ToGbk("标记");
  label.cursor = {0x89, 0x7F, 0, 0};  // 32649, the hand
  // A Label's data, version 1: sixteen words, two empty byte fields, caption.
  label.unitData = {1, 0, 0, 0};
  // Word i holds value i, low byte first, so each word's position can be read back from its value.
  for (int i = 0; i < 16; ++i) label.unitData.insert(label.unitData.end(), {std::uint8_t(i), 0, 0, 0});
  // Eight zero bytes, then a length of 2 and the caption bytes.
  label.unitData.insert(label.unitData.end(), {0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 'h', 'i'});

  ControlRecord tab = MakeControl(unit::kTab, "选择夹1");
  // The zero ends the first page; 0x16010104 names no item in this window.
  tab.children = {kLabel, kButton, 0, 0x16010104};
  // Nonzero reserved bytes let the round trip show that they are kept.
  tab.reservedAfterLink = {1, 2, 3, 4};
  tab.reservedAfterEvents = {5, 6, 7, 8, 9};

  ControlRecord button = MakeControl(unit::kButton, "按钮1");
  button.remark = "r";
  button.events = {{0, 0}, {-7, kNoHandlerOffset}, {1, 2}};
  button.stateFlags = state::kVisible | state::kDisabled | 0x100;

  w.items = {{kWindowItem, window},
             {kLabel, label},
             {kTab, tab},
             {kButton, button},
             {kMenuFile, MakeMenuItem("文件", 0, kNoHandlerOffset)},
             {kMenuExit, MakeMenuItem("退出", 1, 0)},
             {kMenuHelp, MakeMenuItem("帮助", 0, kNoHandlerOffset)},
             {kMenuAbout, MakeMenuItem("关于", 1, 3)}};
  return w;
}

WindowRecord OtherWindowRecord() {
  WindowRecord w;
  w.id = kOtherWindow;
  w.reservedA = 0xCAA8B7BD;
  w.reservedB = 0x19010428;
  w.text1 = "one";
  // This repeats kWindowItem, so item ids need not be unique across windows.
  w.items = {{0x06010000, MakeControl(unit::kWindow, "")}};
  return w;
}

std::vector<WindowRecord> SampleWindows() { return {MainWindowRecord(), OtherWindowRecord()}; }

std::vector<std::uint8_t> SampleBlock() { return WriteFormBlock(SampleWindows()); }

}  // namespace forms::test
