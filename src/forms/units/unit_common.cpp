/*
 * Provides the StoredUnit defaults, which map zero-based unit indices onto store indices, along
 * with the save-all path, event raising through the host, and two helpers for setting up native
 * controls.
 */
#include "forms/units/unit_common.h"

#include "forms/units/logfont.h"
#include "platform/widget.h"

namespace forms {

StoredUnit::StoredUnit(UnitStore store, const CreateParams& params)
    : store_(std::move(store)), windowId_(params.windowId), itemId_(params.itemId), host_(params.host) {}

PropertyValue StoredUnit::Get(int unitIndex) const {
  return store_.Get(unitIndex + prop::kFirstUnitProperty);
}

// Returns false even when the value changed; the base never asks for re-creation.
bool StoredUnit::Set(int unitIndex, const PropertyValue& value) {
  store_.Set(unitIndex + prop::kFirstUnitProperty, value);
  return false;
}

// Live values are synced into a copy, so SaveAll stays const and saving never alters the unit's
// own store.
std::vector<std::uint8_t> StoredUnit::SaveAll() const {
  UnitStore copy = store_;
  SyncLive(copy);
  return copy.Encode();
}

UnitHost::EventOutcome StoredUnit::Raise(int event, std::span<const std::int32_t> args) {
  // Without a host the outcome is unhandled, which Tab's changing callback takes as allowing the
  // change.
  if (host_ == nullptr) return {};
  return host_->RaiseEvent(windowId_, itemId_, event, args);
}

void PrepareControl(platform::Widget& widget, const CreateParams& params, const std::string& accessibleName) {
  // Controls start hidden; showing them is left to the caller.
  widget.Hide();
  widget.SetGeometry({params.left, params.top, params.width, params.height});
  widget.SetEnabled(!params.disabled);
  widget.SetOwner(params.windowId, params.itemId);
  widget.SetTabStop(params.tabStop);
  if (!accessibleName.empty()) widget.SetAccessibleName(accessibleName);
}

void ApplyStoredFont(platform::Widget& widget, const std::string& logFont) {
  const auto font = FontFromLogFont(logFont);
  // Bytes that yield no font pass null, which the header gives as the default GUI font.
  widget.SetFont(font ? &*font : nullptr);
}

}  // namespace forms
