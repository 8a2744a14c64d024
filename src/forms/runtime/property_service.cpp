// ReadProperty and WriteProperty: by (window id, item id, property index).

#include <algorithm>

#include "forms/runtime/font_fields.h"
#include "forms/runtime/property_values.h"
#include "forms/runtime/runtime_messages.h"
#include "forms/runtime/runtime_state.h"
#include "platform/widget.h"
#include "values/fatal_error.h"
#include "values/memory.h"

namespace forms {
namespace {

using rt::LiveWindow;

constexpr std::int32_t kCoordinateLimit = 32627;

// A located item: Locate fills form and index after its checks, and live is set only while the
// window is loaded.
struct Target {
  FormWindow* form = nullptr;
  std::size_t index = 0;
  LiveWindow* live = nullptr;  // null while the window is not loaded
};

// The window table is checked before the item, so an unknown window reports the table error even
// when the item id is also wrong.
Target Locate(WindowId window, ItemId item) {
  Target target;
  target.form = rt::FindForm(window);
  if (!target.form) values::FatalRuntimeError(messages::kWindowNotInTable);
  const auto index = rt::FindItem(*target.form, item);
  if (!index) values::FatalRuntimeError(messages::kNoSuchWindowOrItem);
  target.index = *index;
  target.live = rt::FindLive(window);
  return target;
}

/// The live unit object for a unit property; fatal when the window is not loaded.
UnitObject& LiveObject(const Target& target) {
  // Needs both a loaded window and an object at the item's index.
  UnitObject* object = target.live ? target.live->Object(target.index) : nullptr;
  if (!object) values::FatalRuntimeError(messages::kWindowNotShown);
  return *object;
}

const PropertyEntry* EntryOf(const Target& target, int index) {
  const UnitDescriptor* descriptor = rt::DescriptorOf(*target.form, target.index);
  // The full property index, not the unit-relative one, is checked against the descriptor's count.
  // A missing descriptor or an out-of-range index gives null.
  if (!descriptor || index < 0 || index >= descriptor->PropertyCount()) return nullptr;
  return &descriptor->properties[static_cast<std::size_t>(index)];
}

platform::Widget* LiveWidget(const Target& target) {
  return target.live ? rt::WidgetOf(*target.live, target.index) : nullptr;
}

// Common properties read the live widget while one exists and the stored record otherwise, so they
// work on windows that are not loaded.
std::uint64_t ReadCommon(const Target& target, int index) {
  const ControlView record = target.form->Items().Control(target.index);
  platform::Widget* widget = LiveWidget(target);
  const Geometry stored = record.Bounds();
  const platform::Rect live = widget ? widget->Geometry() : platform::Rect{};
  // Zero-extends a signed value: left -10 reads as 0xFFFFFFF6 with a zero high word.
  auto word = [](std::int32_t v) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)); };
  switch (index) {
    case prop::kLeft: return word(widget ? live.left : stored.left);
    case prop::kTop: return word(widget ? live.top : stored.top);
    case prop::kWidth: return word(widget ? live.width : stored.width);
    case prop::kHeight: return word(widget ? live.height : stored.height);
    case prop::kTag: {
      const std::string tag(record.Tag());
      return reinterpret_cast<std::uintptr_t>(values::CopyTextResult(tag.c_str()));
    }
    case prop::kVisible:
      // A live widget reports on-screen visibility, which can differ from the stored flag.
      return widget ? (widget->IsVisibleOnScreen() ? 1 : 0) : ((record.StateFlags() & state::kVisible) ? 1 : 0);
    case prop::kDisabled:
      return widget ? (widget->IsEnabled() ? 0 : 1) : ((record.StateFlags() & state::kDisabled) ? 1 : 0);
    // The stored cursor bytes come back as a new byte-array block.
    case prop::kMousePointer: return MakeByteArray(record.Cursor());
    default: return 0;
  }
}

void SetStateBit(const Target& target, std::uint32_t bit, bool on) {
  ItemList& items = target.form->Items();
  const std::uint32_t flags = items.Control(target.index).StateFlags();
  // Read-modify-write of the stored state flags; the other bits are kept.
  items.SetStateFlags(target.index, on ? (flags | bit) : (flags & ~bit));
}

bool IsWindowless(const Target& target) {
  const UnitDescriptor* descriptor = rt::DescriptorOf(*target.form, target.index);
  return descriptor && (descriptor->flags & unitflag::kWindowless);
}

// The stored bit changes even when no widget exists; only showing has further conditions.
void WriteVisible(const Target& target, bool visible) {
  SetStateBit(target, state::kVisible, visible);
  platform::Widget* widget = LiveWidget(target);
  if (!widget) return;
  if (!visible) {
    widget->Hide();
  } else if (target.index == 0) {
    // Index 0 is the window itself, shown through its top window.
    if (platform::TopWindow* top = target.live->Top()) top->ShowWindow(false);
  } else if (!IsWindowless(target) &&
             !rt::OnHiddenTabPage(*target.live, target.form->Items().IdAt(target.index))) {
    // Windowless items and items on a hidden tab page keep the stored visible bit but are not
    // shown now.
    widget->Show();
  }
}

void WriteGeometry(const Target& target, int index, std::int32_t value) {
  ItemList& items = target.form->Items();
  Geometry bounds = items.Control(target.index).Bounds();
  platform::Widget* widget = LiveWidget(target);
  if (index == prop::kLeft || index == prop::kTop) {
    // Example: left 40000 stores 32627, and left -40000 stores -32627.
    value = std::clamp(value, -kCoordinateLimit, kCoordinateLimit);
    (index == prop::kLeft ? bounds.left : bounds.top) = value;
    items.SetBounds(target.index, bounds);
    if (widget) {
      const platform::Rect r = widget->Geometry();
      // Only the written coordinate changes; the other comes from the widget's current geometry.
      widget->Move(index == prop::kLeft ? value : r.left, index == prop::kTop ? value : r.top);
    }
    return;
  }
  // Sizes cannot go negative: width -5 stores 0.
  value = std::clamp(value, 0, kCoordinateLimit);
  (index == prop::kWidth ? bounds.width : bounds.height) = value;
  items.SetBounds(target.index, bounds);
  if (widget) {
    const platform::Rect r = widget->Geometry();
    widget->Resize(index == prop::kWidth ? value : r.width, index == prop::kHeight ? value : r.height);
  }
}

void WriteCommon(const Target& target, int index, std::uint64_t value) {
  // The low 32 bits read as signed: 0xFFFFFFFF becomes -1.
  const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  switch (index) {
    case prop::kLeft:
    case prop::kTop:
    case prop::kWidth:
    case prop::kHeight: WriteGeometry(target, index, low); break;
    case prop::kTag: {
      const char* text = AsTextPointer(value);
      // A null text address stores an empty tag.
      target.form->Items().ReplaceTag(target.index, text ? text : "");
      break;
    }
    case prop::kVisible: WriteVisible(target, low != 0); break;
    case prop::kDisabled: {
      SetStateBit(target, state::kDisabled, low != 0);
      if (platform::Widget* widget = LiveWidget(target)) widget->SetEnabled(low == 0);
      break;
    }
    case prop::kMousePointer: {
      const std::string bytes = ByteArrayBytes(value);
      const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
      // The cursor bytes are stored first, then applied to a live widget.
      target.form->Items().ReplaceCursor(target.index, {data, bytes.size()});
      if (platform::Widget* widget = LiveWidget(target)) rt::ApplyCursor(*widget, {data, bytes.size()});
      break;
    }
    default: break;
  }
}

}  // namespace

// Menu items are checked first, then common properties (below kFirstUnitProperty), which need no
// loaded window. For unit properties the live object is looked up before the index is validated,
// so an unloaded window reports its error even for an unknown index.
std::uint64_t ReadProperty(WindowId window, ItemId item, int index, int subIndex) {
  const Target target = Locate(window, item);
  if (target.form->Items().IsMenuItem(target.index)) return rt::ReadMenuProperty(*target.form, target.index, index);
  if (index < prop::kFirstUnitProperty) return ReadCommon(target, index);

  UnitObject& object = LiveObject(target);
  const PropertyEntry* entry = EntryOf(target, index);
  if (!entry) return 0;
  const PropertyValue value = object.Get(index - prop::kFirstUnitProperty);
  // A font property hands out the sub-field chosen by subIndex, or the whole record for -1.
  if (entry->type == PropType::Font) return ReadFontField(value.bytes, subIndex);
  return ValueOut(entry->type, value);
}

void WriteProperty(WindowId window, ItemId item, int index, int subIndex, std::uint32_t low, std::uint32_t high) {
  // Example: high 1 and low 2 give 0x100000002.
  const std::uint64_t value = (static_cast<std::uint64_t>(high) << 32) | low;
  const Target target = Locate(window, item);
  if (target.form->Items().IsMenuItem(target.index)) {
    rt::WriteMenuProperty(*target.form, target.index, index, value);
    return;
  }
  if (index < prop::kFirstUnitProperty) {
    WriteCommon(target, index, value);
    return;
  }

  UnitObject& object = LiveObject(target);
  const PropertyEntry* entry = EntryOf(target, index);
  if (!entry) return;
  const int unitIndex = index - prop::kFirstUnitProperty;
  // A font write replaces one sub-field, or all of them, in the object's current font bytes; other
  // types convert by type code.
  const PropertyValue converted =
      entry->type == PropType::Font
          ? PropertyValue::Bytes(WriteFontField(object.Get(unitIndex).bytes, subIndex, value))
          : ValueIn(entry->type, value);
  // A write the object rejects ends here, without re-creation.
  if (!object.Set(unitIndex, converted)) return;

  const UnitDescriptor* descriptor = rt::DescriptorOf(*target.form, target.index);
  // After a successful set the control is re-created, unless the unit's descriptor has
  // kNeverRecreate.
  if (descriptor && (descriptor->flags & unitflag::kNeverRecreate)) return;
  rt::RecreateControl(*target.live, target.index);
}

// ---- Typed conveniences.

values::OwnedText ReadText(WindowId window, ItemId item, int index) {
  // Takes ownership of the heap text the read returns; an empty text gives a null pointer inside.
  return values::OwnedText(const_cast<char*>(AsTextPointer(ReadProperty(window, item, index))));
}

void WriteText(WindowId window, ItemId item, int index, const char* gbkText) {
  // The address is split into low and high words, so a 64-bit pointer survives WriteProperty's
  // 32-bit halves.
  const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(gbkText));
  WriteProperty(window, item, index, -1, static_cast<std::uint32_t>(address), static_cast<std::uint32_t>(address >> 32));
}

std::int32_t ReadInt(WindowId window, ItemId item, int index) {
  // Only the low 32 bits, read as signed.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadProperty(window, item, index)));
}

void WriteInt(WindowId window, ItemId item, int index, std::int32_t value) {
  // A high word of 0 is enough: ValueIn sign-extends the low word for integer types.
  WriteProperty(window, item, index, -1, static_cast<std::uint32_t>(value), 0);
}

bool ReadBool(WindowId window, ItemId item, int index) { return ReadInt(window, item, index) != 0; }

void WriteBool(WindowId window, ItemId item, int index, bool value) { WriteInt(window, item, index, value ? 1 : 0); }

}  // namespace forms
