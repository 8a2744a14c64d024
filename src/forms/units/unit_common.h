#pragma once
// What every unit shares: the eight common property entries, a base for
// units that keep their stored properties in a UnitStore, and the set-up of
// a freshly created native control.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "forms/units/unit.h"
#include "forms/units/unit_store.h"
#include "platform/types.h"

namespace platform {
class Widget;
}

namespace forms {

/// State of the eight common properties' entries, and of a unit's own.
inline constexpr std::uint16_t kCommonPropertyState = 0xE000;
inline constexpr std::uint16_t kUnitPropertyState = 0x8000;

inline constexpr PropertyEntry kCommonProperties[] = {
    {prop::kLeft, PropType::Integer, kCommonPropertyState, "left"},
    {prop::kTop, PropType::Integer, kCommonPropertyState, "top"},
    {prop::kWidth, PropType::Integer, kCommonPropertyState, "width"},
    {prop::kHeight, PropType::Integer, kCommonPropertyState, "height"},
    {prop::kTag, PropType::Text, kCommonPropertyState, "tag"},
    {prop::kVisible, PropType::Logical, kCommonPropertyState, "visible"},
    {prop::kDisabled, PropType::Logical, kCommonPropertyState, "disabled"},
    {prop::kMousePointer, PropType::Cursor, kCommonPropertyState, "mouse pointer"},
};

/// One row of a unit's own property table: the index (a constant of the
/// unit's header), how the value travels, and the name. The name, with its
/// blanks as underscores, is the field's name in the stored layout and in
/// the form source. A stored property whose meaning the program does not
/// know is named "p" and its index (its constant kUnknownN) and is kept as
/// stored.
struct UnitProperty {
  int index;
  PropType type;
  const char* name;
};

/// A table of unit properties alone (the menu's item properties).
template <std::size_t N>
constexpr std::array<PropertyEntry, N> OwnProperties(const UnitProperty (&own)[N]) {
  std::array<PropertyEntry, N> all{};
  for (std::size_t i = 0; i < N; ++i) all[i] = {own[i].index, own[i].type, kUnitPropertyState, own[i].name};
  return all;
}

/// A unit's whole property table: the common entries, then its own (which
/// must run on from index 8 without gaps).
template <std::size_t N>
constexpr std::array<PropertyEntry, 8 + N> WithCommonProperties(const UnitProperty (&own)[N]) {
  std::array<PropertyEntry, 8 + N> all{};
  const auto unitRows = OwnProperties(own);
  for (std::size_t i = 0; i < 8; ++i) all[i] = kCommonProperties[i];
  for (std::size_t i = 0; i < N; ++i) all[8 + i] = unitRows[i];
  return all;
}

template <std::size_t N>
constexpr bool IndicesRunOn(const std::array<PropertyEntry, N>& table) {
  for (std::size_t i = 0; i < N; ++i)
    if (table[i].index != static_cast<int>(i)) return false;
  return true;
}

/// A unit whose stored properties live in a UnitStore. Get and SaveAll go
/// by the store; units override them for values that live in the control.
class StoredUnit : public UnitObject {
 public:
  PropertyValue Get(int unitIndex) const override;
  bool Set(int unitIndex, const PropertyValue& value) override;
  std::vector<std::uint8_t> SaveAll() const override;

 protected:
  StoredUnit(UnitStore store, const CreateParams& params);

  /// Copies values that the user can change in the control into `store`
  /// (save-all and re-creation keep them).
  virtual void SyncLive(UnitStore& store) const {}
  /// Raises one of the item's events; nothing when there is no host.
  UnitHost::EventOutcome Raise(int event, std::span<const std::int32_t> args = {});
  /// Watches whether this object still exists after a handler ran.
  std::weak_ptr<char> AliveToken() const { return alive_; }

  UnitStore store_;
  WindowId windowId_;
  ItemId itemId_;
  UnitHost* host_;

 private:
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

/// Places a new control: geometry, hidden, enabled state, owner tag, tab
/// stop and accessible name (empty: none set).
void PrepareControl(platform::Widget& widget, const CreateParams& params, const std::string& accessibleName);
/// The stored font bytes applied to a control (non-60-byte: default GUI font).
void ApplyStoredFont(platform::Widget& widget, const std::string& logFont);

/// A 32-bit signed integer value out of a property value.
inline std::int32_t AsInt(const PropertyValue& value) { return static_cast<std::int32_t>(value.number); }

}  // namespace forms
