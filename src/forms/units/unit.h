#pragma once
// The contract between the control units and the form runtime: a unit kind
// is described by a descriptor (names, flags, property table, create); a
// live unit object answers get/set/save-all and owns its native control.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "forms/description/handler.h"
#include "forms/description/ids.h"

namespace platform {
class Widget;
class TopWindow;
}  // namespace platform

namespace forms {

/// Property type codes: how a value travels in and out of ReadProperty and
/// WriteProperty.
enum class PropType : std::uint16_t {
  Integer = 1000,
  Integer2 = 1001,
  Real = 1002,
  Logical = 1003,
  DateTime = 1004,
  Text = 1005,
  Choice = 1006,
  Picture = 1009,
  Icon = 1010,
  Cursor = 1011,
  Bytes = 1012,
  Font = 1013,
  Colour = 1014,
  Colour2 = 1015,
  Text2 = 1016,
  BackColour = 1017,  // accepts kDefaultColour
  Text3 = 1018,
  Text4 = 1020,
  Bytes2 = 1023,
  TextList = 1024,
};

struct PropertyEntry {
  int index;             // 0-7 common, 8 and up the unit's own
  PropType type;
  /// 0xE000 common, 0x8000 the unit's own. No code branches on it; it stays
  /// so each row is the whole entry the registry's tables are checked against.
  std::uint16_t state;
  const char* name;      // English, for diagnostics
};

/// Unit state flags the runtime tests.
namespace unitflag {
inline constexpr std::uint32_t kRaisesEvents = 0x40;
/// No unit kind of this program sets it; event dispatch still takes it as
/// the other event-raising bit of a flag word, so it keeps its name here.
inline constexpr std::uint32_t kRaisesEventsAlt = 0x04;
inline constexpr std::uint32_t kNeverRecreate = 0x10;
inline constexpr std::uint32_t kContainer = 0x80;
inline constexpr std::uint32_t kPaged = 0x100;
/// Part of the RadioBox flag word; nothing reads it, as radio buttons group
/// by their parent in the windowing layer.
inline constexpr std::uint32_t kRadioGroup = 0x400;
inline constexpr std::uint32_t kWindowless = 0x8000;
inline constexpr std::uint32_t kNoPageFocus = 0x10000;
}  // namespace unitflag

/// Common property indices.
namespace prop {
inline constexpr int kLeft = 0;
inline constexpr int kTop = 1;
inline constexpr int kWidth = 2;
inline constexpr int kHeight = 3;
inline constexpr int kTag = 4;
inline constexpr int kVisible = 5;
inline constexpr int kDisabled = 6;
inline constexpr int kMousePointer = 7;
inline constexpr int kFirstUnitProperty = 8;
}  // namespace prop

/// A raw property value as a unit stores it: a number (integers, logicals,
/// colours, the bits of 8-byte reals) or bytes (texts without terminator,
/// fonts, pictures, text lists in their stored encoding).
struct PropertyValue {
  std::uint64_t number = 0;
  std::string bytes;
  static PropertyValue Number(std::uint64_t n) { return {n, {}}; }
  static PropertyValue Bytes(std::string b) { return {0, std::move(b)}; }
};

/// Services the runtime offers the units.
class UnitHost {
 public:
  struct EventOutcome {
    bool handled = false;
    HandlerResult result;
  };
  /// Raises an event of an item (its own events 0 and up; common events
  /// below 0). Nothing reaches a handler while events are suspended.
  virtual EventOutcome RaiseEvent(WindowId window, ItemId item, int event,
                                  std::span<const std::int32_t> args) = 0;
  /// A Tab's page changed by the user (after its event 2): show the
  /// controls of the current page, hide the others, move the focus.
  virtual void ApplyTabPage(WindowId window, ItemId tab) = 0;

 protected:
  ~UnitHost() = default;
};

/// What create receives.
struct CreateParams {
  std::span<const std::uint8_t> unitData;  // empty: the unit's defaults
  bool disabled = false;                   // stored disabled bit
  bool tabStop = false;                    // stored tab-stop bit
  platform::Widget* parent = nullptr;      // the window's client area (null for a window)
  platform::TopWindow* owner = nullptr;    // for a window: its owner, if any
  int controlId = 0;                       // 100, 110, 120, ... in creation order
  int left = 0, top = 0, width = 0, height = 0;
  WindowId windowId = 0;
  ItemId itemId = 0;
  std::string designerName;                // GBK, e.g. "编辑框1" (accessible name)
  UnitHost* host = nullptr;
};

class UnitObject {
 public:
  virtual ~UnitObject() = default;
  /// The value of unit property `unitIndex` (property index - 8).
  virtual PropertyValue Get(int unitIndex) const = 0;
  /// Stores a value; true when the control must be re-created for it to
  /// take effect.
  virtual bool Set(int unitIndex, const PropertyValue& value) = 0;
  /// Every stored property in the stored unit-data layout.
  virtual std::vector<std::uint8_t> SaveAll() const = 0;
  /// The native control (null for windowless units).
  virtual platform::Widget* Widget() = 0;
  /// The top-level window, for the window unit only.
  virtual platform::TopWindow* TopLevel() { return nullptr; }
  /// The runtime's "loaded" notification (sent to every control, last first).
  virtual void OnLoaded() {}
  /// Sent after the window first shows (last first).
  virtual void OnShown() {}
};

struct UnitDescriptor {
  UnitCode code;
  const char* chineseName;   // GBK
  const char* englishName;
  std::uint32_t flags;
  std::span<const PropertyEntry> properties;  // index 0 .. count-1
  /// Null when the stored data is refused (a newer version, or data that
  /// ends early) or the control cannot be made. Null for the menu unit,
  /// whose items the runtime builds into the menu bar itself.
  std::unique_ptr<UnitObject> (*create)(const CreateParams& params);
  int PropertyCount() const { return static_cast<int>(properties.size()); }
};

/// The unit registry: one list of every unit kind.
const UnitDescriptor* FindUnitDescriptor(UnitCode code);
std::span<const UnitDescriptor* const> AllUnitDescriptors();

}  // namespace forms
