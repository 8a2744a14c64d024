// The pressure-unit page: a row's box gaining the focus highlights the row,
// its "换算" converts the box into the six other rows.

#include <string>

#include "app_fixture.h"
#include "forms/runtime/runtime.h"
#include "forms/units/edit_box.h"
#include "forms/units/label.h"

namespace apptest {
namespace {

using namespace app::mainwin;
using humidity::PageUnit;
using Row = std::array<const char*, humidity::kPageUnitCount>;

// The two colours ExpectHighlighted expects on the unit labels: kRed on the one highlighted row,
// kBlue on each of the others.
constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kBlue = 0xFF0000;

// Indexes kPageRows by the enum's numeric value, so the PageUnit order has to match the row order
// of kPageRows.
const PageRow& RowOf(PageUnit u) { return kPageRows[static_cast<std::size_t>(u)]; }

class PressurePage : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Each test starts on page 1, the pressure-unit page, so its boxes and buttons are the ones on
    // show.
    ChoosePage(1);
  }
};

// Compares texts[i] with row i's box, so each expected array lists all seven rows in kPageRows
// order; going by the cases below, index 0 is bar, 3 is atm, 4 is kgf/cm2 and 6 is PSI.
void ExpectPage(const Row& texts, const char* what) {
  for (std::size_t i = 0; i < kPageRows.size(); ++i) EXPECT_EQ(BoxText(kPageRows[i].box), texts[i]) << what << ", row " << i;
}

// A highlighted row has a hidden cover and a kRed unit label, plus a kRed superscript where the
// row has one; every other row keeps its cover and kBlue.
void ExpectHighlighted(std::size_t current) {
  for (std::size_t i = 0; i < kPageRows.size(); ++i) {
    const PageRow& r = kPageRows[i];
    const std::int32_t colour = i == current ? kRed : kBlue;
    EXPECT_EQ(Visible(r.cover), i != current) << "cover of row " << i;
    EXPECT_EQ(forms::ReadInt(kWindow, r.unitLabel, forms::labelprop::kTextColour), colour) << "unit of row " << i;
    if (r.superscript)
      EXPECT_EQ(forms::ReadInt(kWindow, r.superscript, forms::labelprop::kTextColour), colour) << "row " << i;
  }
}

TEST_F(PressurePage, StoredStateBeforeAnyFocus) {
  for (const PageRow& r : kPageRows) {
    EXPECT_TRUE(Visible(r.cover));
    EXPECT_EQ(forms::ReadInt(kWindow, r.unitLabel, forms::labelprop::kTextColour), kBlue);
    EXPECT_EQ(BoxText(r.box), "");
  }
}

TEST_F(PressurePage, OneAtmosphereTypedAndConverted) {
  TypeInto(RowOf(PageUnit::Atm).box, "1");
  ExpectHighlighted(static_cast<std::size_t>(PageUnit::Atm));
  ClickItem(kWindow, RowOf(PageUnit::Atm).button);
  // The source row keeps the text as typed ("1"), while each other row is formatted. For example,
  // the bar row gets 1.01325 with five decimals and the MPa row gets 0.1013 with four.
  ExpectPage({"1.01325", "0.1013", "101.3250", "1", "1.0332", "760.0000", "14.6959"}, "1 atm");
  // Focus on a button leaves the highlight where it was.
  ExpectHighlighted(static_cast<std::size_t>(PageUnit::Atm));
}

// From a bar source the MPa row shows five decimals (0.10000), whereas from atm or kPa it shows
// four.
TEST_F(PressurePage, OneBarGivesFiveDecimalsToTheMPaRow) {
  TypeInto(RowOf(PageUnit::Bar).box, "1");
  ClickItem(kWindow, RowOf(PageUnit::Bar).button);
  ExpectPage({"1", "0.10000", "100.0000", "0.9869", "1.0197", "750.0617", "14.5038"}, "1 bar");
}

TEST_F(PressurePage, EmptyBoxConvertsAsZeroAndNegativeValuesLinearly) {
  ClickItem(kWindow, RowOf(PageUnit::Psi).button);
  // With no text in the PSI box the value counts as zero and the PSI box stays empty. The bar row
  // still gets five decimals.
  ExpectPage({"0.00000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", ""}, "empty PSI");
  TypeInto(RowOf(PageUnit::KgfCm2).box, "-2");
  ClickItem(kWindow, RowOf(PageUnit::KgfCm2).button);
  // Worked case: -2 kgf/cm2 times 0.980665 gives -1.96133 bar, and the source box keeps "-2".
  ExpectPage({"-1.96133", "-0.1961", "-196.1330", "-1.9357", "-2", "-1471.1185", "-28.4467"}, "-2 kgf/cm2");
}

TEST_F(PressurePage, AButtonConvertsItsOwnRowWhicheverRowIsHighlighted) {
  TypeInto(RowOf(PageUnit::Bar).box, "5");
  ExpectHighlighted(static_cast<std::size_t>(PageUnit::Bar));
  // The kPa box filled without the focus, then its button pressed.
  forms::WriteText(kWindow, RowOf(PageUnit::KPa).box, forms::editprop::kContent, "100");
  ClickItem(kWindow, RowOf(PageUnit::KPa).button);
  ExpectPage({"1.00000", "0.1000", "100", "0.9869", "1.0197", "750.0617", "14.5038"}, "100 kPa");
  ExpectHighlighted(static_cast<std::size_t>(PageUnit::Bar));
}

TEST_F(PressurePage, EveryRowsBoxHighlightsItsRow) {
  for (std::size_t row = 0; row < kPageRows.size(); ++row) {
    // A click on a box gives it the focus, and the highlight follows to that row.
    ClickItem(kWindow, kPageRows[row].box);
    ExpectHighlighted(row);
  }
}

}  // namespace
}  // namespace apptest
