// Every unit of the program's own form block, created from its stored data.

#include <gtest/gtest.h>

#include "app/form_block.h"
#include "forms/description/form_block.h"
#include "forms/units/unit.h"
#include "unit_test_support.h"
#include "values/gbk.h"

namespace forms {
namespace {

// Parses the program's stored form block and creates each non-menu item of each window as a live
// unit from its own stored data, then checks that saving it gives back the same bytes. Item 0 of
// each window is built with no parent and must yield a top-level object; every other item goes
// under the host area and is counted.
TEST(BlockUnits, EveryStoredUnitRoundTripsThroughItsLiveObject) {
  const auto parsed = ParseFormBlock(app::FormBlockBytes());
  ASSERT_TRUE(parsed.block.has_value()) << parsed.error.what;
  unittest::TestWindow host;
  int controls = 0, labels = 0, mainControls = 0;
  for (std::size_t w = 0; w < parsed.block->WindowCount(); ++w) {
    const FormWindow& window = parsed.block->WindowAt(w);
    const ItemList& items = window.Items();
    for (std::size_t i = 0; i < items.Count(); ++i) {
      if (items.IsMenuItem(i)) continue;
      const ControlView view = items.Control(i);
      const UnitDescriptor* descriptor = FindUnitDescriptor(view.Unit());
      ASSERT_NE(descriptor, nullptr) << std::hex << view.Unit();
      const Geometry g = view.Bounds();
      CreateParams params;
      params.unitData = view.UnitData();
      // Item 0 stands for the window itself, so it gets no parent; all later items are placed in
      // the test window's area.
      params.parent = i == 0 ? nullptr : host.Area();
      params.left = g.left;
      params.top = g.top;
      params.width = g.width;
      params.height = g.height;
      params.windowId = window.Id();
      params.itemId = items.IdAt(i);
      params.designerName = std::string(view.Name());
      auto unit = descriptor->create(params);
      const std::string name = values::GbkToUtf8(view.Name());
      ASSERT_NE(unit, nullptr) << name;
      const std::vector<std::uint8_t> stored(view.UnitData().begin(), view.UnitData().end());
      // An empty stored record is not compared, since there is nothing to round-trip.
      if (!stored.empty()) EXPECT_EQ(unit->SaveAll(), stored) << name;
      if (i == 0) {
        EXPECT_NE(unit->TopLevel(), nullptr);
        continue;
      }
      ++controls;
      labels += view.Unit() == unit::kLabel;
      mainControls += window.Id() == 0x52010001;
      // A timer has no widget; every other control must come out hidden, so showing it is left to
      // the caller.
      if (view.Unit() == unit::kTimer) {
        EXPECT_EQ(unit->Widget(), nullptr) << name;
      } else {
        ASSERT_NE(unit->Widget(), nullptr) << name;
        EXPECT_FALSE(unit->Widget()->IsShown()) << name << " is created hidden";
      }
    }
  }
  // These counts pin the shipped block's contents: exactly 127 controls in the window with that
  // id, at least 72 labels, and some controls in other windows as well.
  EXPECT_EQ(mainControls, 127);
  EXPECT_GE(labels, 72);
  EXPECT_GT(controls, mainControls);
}

}  // namespace
}  // namespace forms
