#pragma once
// The words of rorimet-convert's command line and of its output: the measure,
// pressure-unit and direction names, the window's row captions and units, the
// column and key names of the results, and the defaults the window starts
// with. Each is written here once; parsing, help and output read it.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "humidity/press.h"
#include "humidity/pressure_units.h"

namespace cli {

/// One word of a closed list on the command line and what it stands for.
template <class Value>
struct Word {
  std::string_view word;
  Value value;
  std::string_view chinese;  // UTF-8, for --help
};

/// --measure: the measure list of the window, in its order.
inline constexpr std::array<Word<humidity::GivenMeasure>, humidity::kMeasureCount> kMeasureWords = {{
    {"td", humidity::GivenMeasure::DewPoint, "露点 (℃ td)"},
    {"rh", humidity::GivenMeasure::RelativeHumidity, "相对湿度 (%)"},
    {"ppm", humidity::GivenMeasure::VolumeRatio, "体积比 (ppm)"},
    {"gm3", humidity::GivenMeasure::AbsoluteHumidity, "绝对湿度 (g/m3)"},
    {"mgm3", humidity::GivenMeasure::AbsoluteHumidityMg, "绝对湿度 (mg/m3)"},
    {"gkg", humidity::GivenMeasure::MixingRatio, "混和比 (g/Kg)"},
}};

/// --unit and the unit column: the pressure-unit list of the window.
inline constexpr std::array<Word<humidity::PressureUnit>, humidity::kPressureUnitCount> kPressureUnitWords = {{
    {"MPa", humidity::PressureUnit::MPa, "兆帕"},
    {"bar", humidity::PressureUnit::Bar, "巴"},
    {"mbar", humidity::PressureUnit::Mbar, "毫巴"},
    {"Pa", humidity::PressureUnit::Pa, "帕"},
}};

/// --direction: the two radio boxes.
inline constexpr std::array<Word<humidity::PressureDirection>, 2> kDirectionWords = {{
    {"to-standard", humidity::PressureDirection::CurrentToStandard, "当前压力转换为标准压力"},
    {"to-current", humidity::PressureDirection::StandardToCurrent, "标准压力转换为当前压力"},
}};

/// The units of the pressure page, in humidity::PageUnit order.
inline constexpr std::array<Word<humidity::PageUnit>, humidity::kPageUnitCount> kPageUnitWords = {{
    {"bar", humidity::PageUnit::Bar, "巴"},
    {"MPa", humidity::PageUnit::MPa, "兆帕"},
    {"kPa", humidity::PageUnit::KPa, "千帕"},
    {"atm", humidity::PageUnit::Atm, "标准大气压"},
    {"kgfcm2", humidity::PageUnit::KgfCm2, "公斤力/厘米²"},
    {"mmHg", humidity::PageUnit::MmHg, "毫米汞柱(托)"},
    {"psi", humidity::PageUnit::Psi, "磅/英寸² (PSI)"},
}};

/// The value of `word` in `list` (exact, case-sensitive); nullopt if absent.
template <class Value, std::size_t N>
std::optional<Value> FindWord(const std::array<Word<Value>, N>& list, std::string_view word) {
  for (const Word<Value>& w : list)
    if (w.word == word) return w.value;
  return std::nullopt;
}

/// The word of `value` in `list` ("" when it has none).
template <class Value, std::size_t N>
std::string_view WordOf(const std::array<Word<Value>, N>& list, Value value) {
  for (const Word<Value>& w : list)
    if (w.value == value) return w.word;
  return {};
}

/// "a, b or c": the words of a list, for messages and help.
template <class Value, std::size_t N>
std::string WordChoices(const std::array<Word<Value>, N>& list) {
  std::string out;
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) out += i + 1 == N ? " or " : ", ";
    out += list[i].word;
  }
  return out;
}

/// What the window shows beside one result row, and the row's name in CSV
/// columns and JSON keys.
struct ResultRowName {
  std::string_view key;      // ASCII
  std::string_view caption;  // UTF-8, the label before the box
  std::string_view unit;     // UTF-8, the label after the box
};

/// In humidity::ResultRow order; the same in both groups.
inline constexpr std::array<ResultRowName, humidity::kResultRowCount> kResultRowNames = {{
    {"relative_humidity", "相对湿度：", "%"},
    {"dew_point", "露点：", "℃"},
    {"volume_ratio", "体积比：", "ppm"},
    {"absolute_humidity", "绝对湿度：", "g/m3"},
    {"absolute_humidity_mg", "绝对湿度：", "mg/m3"},
    {"mixing_ratio", "混和比：", "g/Kg"},
    {"saturation_pressure", "饱和蒸汽压：", "pa"},
    {"vapour_pressure", "蒸汽压：", "pa"},
}};

/// The two result groups: at 101325 Pa, and after the pressure change.
enum class ResultGroup { Standard, Working };
inline constexpr std::size_t kResultGroupCount = 2;
inline constexpr std::size_t kResultCount = kResultGroupCount * humidity::kResultRowCount;

struct ResultGroupName {
  std::string_view key;    // ASCII: JSON key and CSV column prefix
  std::string_view title;  // UTF-8, the group box's caption
};
inline constexpr std::array<ResultGroupName, kResultGroupCount> kResultGroupNames = {{
    {"standard", "计算值"},
    {"working", "带压换算"},
}};

/// "standard_relative_humidity" …: the CSV column of result `index`
/// (0…15: the standard rows, then the working rows).
std::string ResultColumn(std::size_t index);

/// The extra columns after the sixteen results.
inline constexpr std::string_view kWarningColumn = "warning";
inline constexpr std::string_view kErrorColumn = "error";

/// The inputs the window starts with, used where the command line leaves
/// them out: the pressure box's text, the unit list and the checked radio box.
inline constexpr std::string_view kDefaultPressureText = "0.3";
inline constexpr humidity::PressureUnit kDefaultPressureUnit = humidity::PressureUnit::MPa;
inline constexpr humidity::PressureDirection kDefaultDirection = humidity::PressureDirection::CurrentToStandard;

}  // namespace cli
