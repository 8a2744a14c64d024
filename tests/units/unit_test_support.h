#pragma once
// Helpers of the unit tests: unit data built from values, a host that
// records events, and a window to put controls on.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "forms/description/unit_values.h"
#include "forms/units/unit.h"
#include "platform/types.h"
#include "platform/window.h"

namespace unittest {

inline constexpr forms::WindowId kWindowId = 0x52010001;
inline constexpr forms::ItemId kItemId = 0x16010100;

/// Unit data of `unit` at its newest version: every field zero, then the
/// given values.
inline std::vector<std::uint8_t> Data(forms::UnitCode unit,
                                      std::vector<std::pair<int, forms::UnitValue>> values = {},
                                      int version = 0) {
  const forms::UnitLayout* layout = forms::FindUnitLayout(unit);
  forms::UnitValues v = forms::DefaultUnitValues(*layout);
  v.stored = true;
  v.version = static_cast<std::uint32_t>(version > 0 ? version : layout->maxVersion);
  for (auto& [property, value] : values) v.byProperty[static_cast<std::size_t>(property)] = std::move(value);
  return forms::EncodeUnitData(*layout, v);
}

struct RaisedEvent {
  forms::ItemId item;
  int event;
};

/// Records events; answers every event with `answer`.
class RecordingHost final : public forms::UnitHost {
 public:
  EventOutcome RaiseEvent(forms::WindowId, forms::ItemId item, int event,
                          std::span<const std::int32_t>) override {
    events.push_back({item, event});
    if (onEvent) onEvent(event);
    return answer;
  }
  void ApplyTabPage(forms::WindowId, forms::ItemId tab) override { appliedPages.push_back(tab); }

  int Count(int event) const {
    int n = 0;
    for (const auto& e : events) n += e.event == event;
    return n;
  }

  std::vector<RaisedEvent> events;
  std::vector<forms::ItemId> appliedPages;
  EventOutcome answer{};
  std::function<void(int)> onEvent;
};

/// A shown top-level window whose client area takes the controls.
class TestWindow {
 public:
  TestWindow() {
    window.SetOuterGeometry({0, 0, 400, 300});
    window.ShowWindow(false);
  }
  platform::Widget* Area() { return window.ChildArea(); }
  platform::TopWindow window;
};

/// Creates a unit from its descriptor; null when refused.
inline std::unique_ptr<forms::UnitObject> Create(forms::UnitCode unit, std::span<const std::uint8_t> data,
                                                 platform::Widget* parent, forms::UnitHost* host = nullptr,
                                                 platform::Rect geometry = {10, 10, 120, 30},
                                                 forms::ItemId item = kItemId) {
  const forms::UnitDescriptor* descriptor = forms::FindUnitDescriptor(unit);
  if (descriptor == nullptr) return nullptr;
  forms::CreateParams params;
  params.unitData = data;
  params.parent = parent;
  params.left = geometry.left;
  params.top = geometry.top;
  params.width = geometry.width;
  params.height = geometry.height;
  params.windowId = kWindowId;
  params.itemId = item;
  params.designerName = "unit";
  params.host = host;
  return descriptor->create(params);
}

/// 0xAARRGGBB of the pixel at (x, y).
inline std::uint32_t At(const platform::Image& image, int x, int y) {
  return image.pixels[static_cast<std::size_t>(y) * image.width + x];
}
inline int Red(std::uint32_t p) { return (p >> 16) & 0xFF; }
inline int Green(std::uint32_t p) { return (p >> 8) & 0xFF; }
inline int Blue(std::uint32_t p) { return p & 0xFF; }

}  // namespace unittest
