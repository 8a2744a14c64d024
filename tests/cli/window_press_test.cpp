// The same press of "计算" in the window (in-process, through its handler)
// and through rorimet-convert (CSV and JSON): every one of the sixteen texts
// equal, byte for byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/handlers/handlers.h"
#include "app_fixture.h"
#include "cli/names.h"
#include "forms/runtime/runtime.h"
#include "forms/units/combo_box.h"
#include "forms/units/edit_box.h"
#include "forms/units/radio_box.h"
#include "output_fields.h"
#include "run_convert.h"
#include "values/gbk.h"

namespace apptest {
namespace {

using namespace app::mainwin;
using Texts = std::vector<std::string>;

// One press, described once and then applied both to the window and to the command-line arguments.
struct PressCase {
  const char* name;
  const char* measure;  // a word of cli::kMeasureWords
  std::string value, temperature;                    // UTF-8, typed into both
  // A null in any of these three fields means the window input is left alone and the matching flag
  // is not passed. Each side then uses its own default, and the first row tests those defaults
  // against each other.
  const char* pressure = nullptr;                    // nullptr: as the window starts
  const char* unit = nullptr;                        // a word of cli::kPressureUnitWords
  const char* direction = nullptr;                   // a word of cli::kDirectionWords
};

// Together the rows use every measure word and every pressure-unit word, both directions, and the
// edge cases of ratio 0, below vacuum, zero humidity, out-of-range doubles and boiling.
const PressCase kPresses[] = {
    {"the window as it starts: 10 ℃ td at 20 ℃, 0.3 MPa let down", "td", "10", "20"},
    {"0.3 MPa brought up", "td", "10", "20", "0.3", "MPa", "to-current"},
    {"50 % at -10 ℃: the frost point", "rh", "50", "-10", "0.3", "MPa", "to-standard"},
    {"50 % at full-width -10 ℃", "rh", "50", "－１０"},
    {"3 bar let down", "rh", "50", "20", "3", "bar", "to-standard"},
    {"3 bar brought up past saturation", "rh", "50", "-10", "3", "bar", "to-current"},
    {"3000 mbar let down", "ppm", "1000", "20", "3000", "mbar", "to-standard"},
    {"ppm in frost brought up", "ppm", "1000", "-5", "3000", "mbar", "to-current"},
    {"300000 Pa: 101325 Pa added", "gm3", "10", "25", "300000", "Pa", "to-standard"},
    {"Pa brought up", "gm3", "10", "25", "300000", "Pa", "to-current"},
    {"mg/m3 with exponents", "mgm3", "1.5E4", "-2.5e1", "0", "MPa", "to-standard"},
    {"g/Kg at 40 ℃", "gkg", "20", "40", "500", "mbar", "to-current"},
    {"air at exactly 0 ℃ takes the ice form", "rh", "100", "0"},
    {"-0.1 MPa: ratio 0, infinities and NaNs", "td", "10", "20", "-0.1", "MPa", "to-standard"},
    {"below vacuum", "td", "10", "20", "-200000", "Pa", "to-standard"},
    {"0 %: only the dew point is not a number", "rh", "0", "20"},
    {"negative vapour pressure in frost", "rh", "-1000000", "-30.9"},
    {"beyond the double range", "td", "1e400", "20"},
    {"above boiling", "td", "105", "20", "1", "bar", "to-current"},
};

// Looks up a command-line word in one of the cli word lists. An unknown word is flagged as a
// non-fatal failure, and the first entry's value is returned so the press still runs.
template <class Value, std::size_t N>
Value ValueOf(const std::array<cli::Word<Value>, N>& list, const char* word) {
  // Returns an empty optional when the word is not in the list.
  const auto v = cli::FindWord(list, word);
  EXPECT_TRUE(v.has_value()) << word;
  return v.value_or(list[0].value);
}

// Types the inputs into the window as the case gives them, presses "计算"
// and reads the sixteen boxes.
Texts PressInWindow(const PressCase& c) {
  // The enum value is written as the combo selection, so this relies on the enum values matching
  // the list's item order.
  forms::WriteInt(kWindow, kMeasureList, forms::comboprop::kSelection,
                  static_cast<int>(ValueOf(cli::kMeasureWords, c.measure)));
  // Value and temperature may hold non-ASCII text such as full-width digits, so they go through
  // Gbk(). The pressure is written raw, since every pressure in the table is ASCII.
  forms::WriteText(kWindow, kValueBox, forms::editprop::kContent, Gbk(c.value.c_str()).c_str());
  forms::WriteText(kWindow, kTemperatureBox, forms::editprop::kContent, Gbk(c.temperature.c_str()).c_str());
  if (c.pressure) forms::WriteText(kWindow, kPressureBox, forms::editprop::kContent, c.pressure);
  if (c.unit)
    forms::WriteInt(kWindow, kPressureUnitList, forms::comboprop::kSelection,
                    static_cast<int>(ValueOf(cli::kPressureUnitWords, c.unit)));
  // The radio that is not wanted is cleared before the wanted one is checked. This leaves exactly
  // one checked, whatever state the window started in.
  if (c.direction) {
    const bool down = ValueOf(cli::kDirectionWords, c.direction) == humidity::PressureDirection::CurrentToStandard;
    forms::WriteBool(kWindow, down ? kBringUpRadio : kLetDownRadio, forms::radioprop::kChecked, false);
    forms::WriteBool(kWindow, down ? kLetDownRadio : kBringUpRadio, forms::radioprop::kChecked, true);
  }
  // Calls the "计算" handler directly, in process, rather than through a simulated click.
  app::handlers::onComputeClicked();
  Texts texts;
  // Standard rows come first, then working rows. This must match the order of the fields the
  // command line writes.
  for (const auto* group : {&kStandardRows, &kWorkingRows})
    for (forms::ItemId box : *group) texts.push_back(values::GbkToUtf8(BoxText(box)));
  return texts;
}

// The flags for pressure, unit and direction are added only when the case gives them, so the
// command line falls back to its defaults exactly where the window keeps its starting inputs.
std::vector<std::string> ConvertArgs(const PressCase& c, const char* format) {
  std::vector<std::string> args = {"humidity", "--measure", c.measure, c.value, "--temperature", c.temperature,
                                   "--format", format};
  if (c.pressure) args.insert(args.end(), {"--pressure", c.pressure});
  if (c.unit) args.insert(args.end(), {"--unit", c.unit});
  if (c.direction) args.insert(args.end(), {"--direction", c.direction});
  return args;
}

using CommandLineAndWindow = AppTest;

TEST_F(CommandLineAndWindow, EveryPressGivesTheWindowsTexts) {
  for (const PressCase& c : kPresses) {
    // Restarting before every press keeps inputs left over from an earlier case from leaking into
    // this one.
    StartProgram();  // every press as the window makes it right after it starts
    const Texts window = PressInWindow(c);

    const clitest::Run csv = clitest::RunConvert(ConvertArgs(c, "csv"));
    ASSERT_EQ(csv.exitCode, 0) << c.name << ": " << csv.err;
    Texts fromCsv = clitest::CsvLineFields(csv.out, 1);
    // The CSV line holds the results plus one trailing warning field. The count is checked before
    // that field is dropped, so a missing or extra field fails here and not as a confusing
    // mismatch.
    ASSERT_EQ(fromCsv.size(), cli::kResultCount + 1) << c.name << ": the results and the warning";
    fromCsv.pop_back();
    EXPECT_EQ(fromCsv, window) << c.name << " (CSV)";

    const clitest::Run json = clitest::RunConvert(ConvertArgs(c, "json"));
    ASSERT_EQ(json.exitCode, 0) << c.name << ": " << json.err;
    // The JSON results must match in full. No warning field is removed here.
    EXPECT_EQ(clitest::JsonTexts(json.out), window) << c.name << " (JSON)";
  }
}

}  // namespace
}  // namespace apptest
