// Common events -1 ... -12 from the windowing layer's input reports, and the
// host services the units call.

#include <array>

#include "forms/runtime/runtime_state.h"
#include "forms/runtime/services.h"
#include "platform/input.h"
#include "platform/widget.h"

namespace forms {
namespace {

/// Common event numbers.
namespace common {
inline constexpr int kLeftDown = -1;
inline constexpr int kLeftUp = -2;
inline constexpr int kDoubleClick = -3;
inline constexpr int kRightDown = -4;
inline constexpr int kRightUp = -5;
inline constexpr int kMouseMove = -6;
inline constexpr int kFocusIn = -7;
inline constexpr int kFocusOut = -8;
inline constexpr int kKeyDown = -9;
inline constexpr int kKeyUp = -10;
inline constexpr int kChar = -11;
inline constexpr int kWheel = -12;
}  // namespace common

// Each listed input kind maps to its common event number; a kind outside the switch yields 0.
int EventNumber(platform::InputKind kind) {
  using K = platform::InputKind;
  switch (kind) {
    case K::LeftDown: return common::kLeftDown;
    case K::LeftUp: return common::kLeftUp;
    case K::DoubleClick: return common::kDoubleClick;
    case K::RightDown: return common::kRightDown;
    case K::RightUp: return common::kRightUp;
    case K::MouseMove: return common::kMouseMove;
    case K::FocusIn: return common::kFocusIn;
    case K::FocusOut: return common::kFocusOut;
    case K::KeyDown: return common::kKeyDown;
    case K::KeyUp: return common::kKeyUp;
    case K::Char: return common::kChar;
    case K::Wheel: return common::kWheel;
  }
  return 0;
}

/// Mouse coordinates travel as the unsigned 16-bit halves of a position word.
std::int32_t Coordinate(int value) { return static_cast<std::int32_t>(static_cast<std::uint16_t>(value)); }

}  // namespace

// Installed by InstallInputHook as the pre-translate hook. It turns an input report into a common
// event of the widget's owning item, and the handler's result can drop the input or replace a
// typed character. With no live window, item id 0, or an item not in the form, the default answer
// comes back untouched.
platform::InputAnswer PreTranslateInput(platform::Widget& target, const platform::InputEvent& input) {
  using K = platform::InputKind;
  const WindowId windowId = target.OwnerWindowId();
  const ItemId itemId = target.OwnerItemId();
  rt::LiveWindow* window = rt::FindLive(windowId);
  if (!window || itemId == 0) return {};
  const auto index = rt::FindItem(*window->form, itemId);
  if (!index) return {};
  const bool focusReport = input.kind == K::FocusIn || input.kind == K::FocusOut;
  // The EditBox raises its focus events itself, from its own notifications.
  if (focusReport && window->form->Items().UnitAt(*index) == unit::kEditBox) return {};

  // Only the first `count` entries reach the handler: none for focus reports, two for key and
  // wheel reports, one for a character, and x, y and key state for the mouse kinds.
  std::array<std::int32_t, 3> args{};
  std::size_t count = 0;
  switch (input.kind) {
    case K::FocusIn:
    case K::FocusOut: break;
    case K::KeyDown:
    // Only the low 13 bits of the key code are passed.
    case K::KeyUp: args = {input.keyCode & 0x1FFF, input.keyState, 0}; count = 2; break;
    case K::Char: args = {static_cast<std::int32_t>(input.charCode), 0, 0}; count = 1; break;
    case K::Wheel: args = {input.wheelNotches, input.keyState, 0}; count = 2; break;
    // Mouse coordinates pass through Coordinate, so x = -1 arrives as 65535.
    default: args = {Coordinate(input.x), Coordinate(input.y), input.keyState}; count = 3; break;
  }
  EventRecord record{windowId, itemId, EventNumber(input.kind), std::span(args.data(), count)};
  // Dispatch returning false, a handler that set no result, or any focus report leaves the input
  // as it was.
  if (!DispatchEvent(record) || !record.hasResult || focusReport) return {};
  if (input.kind == K::Char) {
    // For a character, result 0 drops it and any other result replaces the character with that
    // value.
    if (record.result == 0) return {platform::InputAnswer::Drop};
    return {platform::InputAnswer::ReplaceChar, static_cast<std::uint32_t>(record.result)};
  }
  // Other kinds are dropped on result 0 and left as they were otherwise.
  if (record.result == 0) return {platform::InputAnswer::Drop};
  return {};
}

namespace {

class RuntimeHost final : public UnitHost {
 public:
  // Dispatches on behalf of a unit and reports both whether dispatch handled it and the result, if
  // any, that was set.
  EventOutcome RaiseEvent(WindowId window, ItemId item, int event, std::span<const std::int32_t> args) override {
    EventRecord record{window, item, event, args};
    EventOutcome outcome;
    outcome.handled = DispatchEvent(record);
    outcome.result = {record.hasResult, record.result};
    return outcome;
  }
  // Acts only when the window is live and the tab item exists and has a live object.
  void ApplyTabPage(WindowId window, ItemId tab) override {
    rt::LiveWindow* live = rt::FindLive(window);
    if (!live) return;
    const auto index = live->form->Items().Find(tab);
    if (index && live->Object(*index)) rt::ApplyTabPageOf(*live, *index);
  }
};

}  // namespace

namespace rt {

// One host, created on the first call and shared by every caller after that.
UnitHost& Host() {
  static RuntimeHost host;
  return host;
}

void InstallInputHook() { platform::SetPreTranslateHook(&PreTranslateInput); }

}  // namespace rt
}  // namespace forms
