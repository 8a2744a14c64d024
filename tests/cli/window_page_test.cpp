// The same conversion on the pressure page (the row's "换算" handler on the
// live window) and through "rorimet-convert pressure": all seven texts equal,
// the source row keeping the text as typed.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/handlers/handlers.h"
#include "app_fixture.h"
#include "cli/names.h"
#include "forms/runtime/runtime.h"
#include "forms/units/edit_box.h"
#include "output_fields.h"
#include "run_convert.h"
#include "values/gbk.h"

namespace apptest {
namespace {

using namespace app::mainwin;
using humidity::PageUnit;

/// The "换算" handler of each row, in humidity::PageUnit order.
constexpr std::array<void (*)(), humidity::kPageUnitCount> kConvertHandlers = {
    &app::handlers::onConvertBar,  &app::handlers::onConvertMPa,  &app::handlers::onConvertKPa,
    &app::handlers::onConvertAtm,  &app::handlers::onConvertKgfCm2, &app::handlers::onConvertMmHg,
    &app::handlers::onConvertPsi,
};

// The `from` field chooses both the page row to type into and, through cli::kPageUnitWords, the
// unit word given to the command line.
struct PageCase {
  const char* name;
  PageUnit from;
  // Kept in UTF-8 for the command line. It is converted to GBK only when written into the window's
  // box.
  std::string typed;  // UTF-8
};

// Besides plain numbers, these rows use blanks, full-width digits, an exponent and a value past
// the double range. The window and the command line must handle each such text the same way.
const PageCase kConversions[] = {
    {"1 bar", PageUnit::Bar, "1"},
    {"1 MPa", PageUnit::MPa, "1"},
    {"kPa with decimals", PageUnit::KPa, "101.325"},
    {"1 atm", PageUnit::Atm, "1"},
    {"negative kgf/cm2", PageUnit::KgfCm2, "-2"},
    {"mmHg with an exponent", PageUnit::MmHg, "7.6e2"},
    {"zero PSI", PageUnit::Psi, "0"},
    {"trailing zeros and blanks stay as typed", PageUnit::Atm, " 1.50 "},
    {"full-width digits stay as typed", PageUnit::Bar, "２．５"},
    {"large", PageUnit::Bar, "123456789"},
    {"tiny", PageUnit::Psi, "0.00001"},
    {"beyond the double range", PageUnit::MPa, "1e400"},
};

// Writes the text into the source row's box, then calls that row's handler by index. Both
// kConvertHandlers and kPageRows must follow PageUnit order. All seven boxes are read back as
// UTF-8, in kPageRows order, to compare with the command-line fields.
std::vector<std::string> ConvertInWindow(const PageCase& c) {
  const auto row = static_cast<std::size_t>(c.from);
  forms::WriteText(kWindow, kPageRows[row].box, forms::editprop::kContent, Gbk(c.typed.c_str()).c_str());
  kConvertHandlers[row]();
  std::vector<std::string> texts;
  for (const PageRow& r : kPageRows) texts.push_back(values::GbkToUtf8(BoxText(r.box)));
  return texts;
}

using PressurePageAndCommandLine = AppTest;

TEST_F(PressurePageAndCommandLine, EveryConversionGivesThePagesTexts) {
  // Page 1 is chosen once, and the cases then run one after another on the same window, with no
  // restart in between.
  ChoosePage(1);
  for (const PageCase& c : kConversions) {
    const std::vector<std::string> window = ConvertInWindow(c);
    // WordOf maps the PageUnit to the word the command line accepts for that unit.
    const std::string unit(cli::WordOf(cli::kPageUnitWords, c.from));

    const clitest::Run csv = clitest::RunConvert({"pressure", c.typed, unit, "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << c.name << ": " << csv.err;
    EXPECT_EQ(clitest::CsvLineFields(csv.out, 1), window) << c.name << " (CSV)";

    const clitest::Run json = clitest::RunConvert({"pressure", c.typed, unit, "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << c.name << ": " << json.err;
    EXPECT_EQ(clitest::JsonTexts(json.out), window) << c.name << " (JSON)";
  }
}

}  // namespace
}  // namespace apptest
