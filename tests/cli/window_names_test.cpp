// What rorimet-convert says about the window, checked against the live
// window: the caption and unit beside every result box, the group titles,
// and the inputs the window starts with.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/form_block.h"
#include "app_fixture.h"
#include "cli/names.h"
#include "forms/description/form_block.h"
#include "forms/runtime/runtime.h"
#include "forms/units/combo_box.h"
#include "forms/units/group_box.h"
#include "forms/units/label.h"
#include "forms/units/radio_box.h"
#include "values/gbk.h"

namespace apptest {
namespace {

using namespace app::mainwin;

/// The labels at the height of a result box in its group box: the one
/// left of it (the caption) and the one right of it (the unit).
struct RowLabels {
  forms::ItemId group = 0, caption = 0, unit = 0;
};

RowLabels LabelsBeside(const forms::ItemList& items, forms::ItemId box) {
  RowLabels labels;
  const std::optional<std::size_t> at = items.Find(box);
  if (!at) return labels;
  const forms::ControlView view = items.Control(*at);
  const forms::Geometry g = view.Bounds();
  labels.group = view.Parent();
  for (std::size_t i = 0; i < items.Count(); ++i) {
    if (items.IsMenuItem(i) || items.UnitAt(i) != forms::unit::kLabel) continue;
    const forms::ControlView label = items.Control(i);
    if (label.Parent() != labels.group || label.Bounds().top != g.top) continue;
    (label.Bounds().left < g.left ? labels.caption : labels.unit) = items.IdAt(i);
  }
  return labels;
}

std::string Caption(forms::ItemId item, int index) { return values::GbkToUtf8(TextOf(item, index)); }

using CommandLineNames = AppTest;

TEST_F(CommandLineNames, CaptionsUnitsAndTitlesAreTheWindows) {
  const forms::FormBlockParseResult parsed = forms::ParseFormBlock(app::FormBlockBytes());
  ASSERT_TRUE(parsed.block) << parsed.error.what;
  const forms::FormWindow* window = parsed.block->FindWindow(kWindow);
  ASSERT_NE(window, nullptr);
  for (const auto* group : {&kStandardRows, &kWorkingRows}) {
    const std::size_t g = group == &kStandardRows ? 0 : 1;
    for (std::size_t row = 0; row < humidity::kResultRowCount; ++row) {
      const RowLabels labels = LabelsBeside(window->Items(), (*group)[row]);
      ASSERT_NE(labels.caption, 0u) << "group " << g << ", row " << row;
      ASSERT_NE(labels.unit, 0u) << "group " << g << ", row " << row;
      EXPECT_EQ(Caption(labels.caption, forms::labelprop::kCaption), cli::kResultRowNames[row].caption) << row;
      EXPECT_EQ(Caption(labels.unit, forms::labelprop::kCaption), cli::kResultRowNames[row].unit) << row;
      EXPECT_EQ(Caption(labels.group, forms::groupprop::kCaption), cli::kResultGroupNames[g].title) << g;
    }
  }
}

TEST_F(CommandLineNames, DefaultsAreTheInputsTheWindowStartsWith) {
  EXPECT_EQ(BoxText(kPressureBox), cli::kDefaultPressureText);
  EXPECT_EQ(forms::ReadInt(kWindow, kPressureUnitList, forms::comboprop::kSelection),
            static_cast<int>(cli::kDefaultPressureUnit));
  const bool down = cli::kDefaultDirection == humidity::PressureDirection::CurrentToStandard;
  EXPECT_EQ(forms::ReadBool(kWindow, kLetDownRadio, forms::radioprop::kChecked), down);
  EXPECT_EQ(forms::ReadBool(kWindow, kBringUpRadio, forms::radioprop::kChecked), !down);
}

}  // namespace
}  // namespace apptest
