/*
 * Runs one press from the command line's request and prints its results. WritePress turns the
 * request into the window's inputs, runs the press, finds the warnings, and copies each result's
 * text and value into a fixed array with Collect. Table, Csv or Json then builds the whole output
 * as one string, which is handed to the output file in a single Write. Every formatter walks the
 * same flat index: index / kResultRowCount picks the group and index % kResultRowCount picks the
 * row, so the standard rows come first and the working rows after them. The warnings are returned
 * rather than printed, so the caller can report them.
 */
#include "cli/press_output.h"

#include <array>
#include <string>

#include "cli/csv_writer.h"
#include "cli/json.h"
#include "cli/names.h"
#include "cli/press_texts.h"
#include "cli/text_width.h"

namespace cli {
namespace {

// One result as printed: the window's text, and the unrounded number that JSON writes next to it.
struct Result {
  std::string text;
  double value = 0;
};
using Results = std::array<Result, kResultCount>;

// The text handed to the visitor lives only during the call, so it is copied into a std::string
// here. A row the press leaves unwritten keeps "" as its text and still carries its value.
Results Collect(const humidity::PressResult& press) {
  Results results;
  VisitResultTexts(press, [&](std::size_t index, double value, std::string_view text) {
    results[index] = {std::string(text), value};
  });
  return results;
}

// The caption column is measured with DisplayWidth because the captions are UTF-8 and a byte count
// would misalign wide characters. The texts are measured in bytes.
std::string Table(const HumidityRequest& request, const Results& results) {
  std::size_t captionWidth = 0, textWidth = 0;
  for (const ResultRowName& row : kResultRowNames) captionWidth = std::max(captionWidth, DisplayWidth(row.caption));
  for (const Result& r : results) textWidth = std::max(textWidth, r.text.size());

  std::string out;
  for (std::size_t index = 0; index < kResultCount; ++index) {
    const std::size_t row = index % humidity::kResultRowCount;
    // A group title goes before the first row of each group. The standard group always names
    // 101325 Pa. The other group repeats the pressure as typed, with its unit and direction words.
    if (row == 0) {
      out += kResultGroupNames[index / humidity::kResultRowCount].title;
      if (index == 0) {
        out += " (101325 Pa)\n";
      } else {
        out += " (" + request.pressure.text + " " + std::string(WordOf(kPressureUnitWords, request.unit)) + ", " +
               std::string(WordOf(kDirectionWords, request.direction)) + ")\n";
      }
    }
    out += "  " + Padded(kResultRowNames[row].caption, captionWidth, false) + " " +
           Padded(results[index].text, textWidth, true) + " " + std::string(kResultRowNames[row].unit) + "\n";
  }
  return out;
}

// Two records: a header with one column per result and a warning column, then the texts and the
// described warnings, in the same order.
std::string Csv(const Results& results, WarningSet warnings) {
  std::string out;
  CsvWriter csv(out, ',', false);
  for (std::size_t index = 0; index < kResultCount; ++index) csv.Field(ResultColumn(index));
  csv.Field(kWarningColumn);
  csv.EndRecord();
  for (const Result& r : results) csv.Field(r.text);
  csv.Field(DescribeWarnings(warnings));
  csv.EndRecord();
  return out;
}

// Reads value and temperature through their optionals without a check, so it relies on a one-press
// request that gives both.
void JsonInput(const HumidityRequest& request, std::string& out) {
  out += "  \"input\": {\"measure\": ";
  AppendJsonString(out, WordOf(kMeasureWords, request.measure));
  out += ", \"value\": ";
  AppendJsonNumber(out, request.value->value);
  out += ", \"temperature\": ";
  AppendJsonNumber(out, request.temperature->value);
  out += ", \"pressure\": ";
  AppendJsonNumber(out, request.pressure.value);
  out += ", \"unit\": ";
  AppendJsonString(out, WordOf(kPressureUnitWords, request.unit));
  out += ", \"direction\": ";
  AppendJsonString(out, WordOf(kDirectionWords, request.direction));
  out += "},\n";
}

std::string Json(const HumidityRequest& request, const Results& results, WarningSet warnings) {
  std::string out = "{\n";
  JsonInput(request, out);
  for (std::size_t index = 0; index < kResultCount; ++index) {
    const std::size_t row = index % humidity::kResultRowCount;
    if (row == 0) {
      out += "  ";
      AppendJsonString(out, kResultGroupNames[index / humidity::kResultRowCount].key);
      out += ": {\n";
    }
    out += "    ";
    AppendJsonString(out, kResultRowNames[row].key);
    out += ": {\"unit\": ";
    AppendJsonString(out, kResultRowNames[row].unit);
    out += ", \"text\": ";
    AppendJsonString(out, results[index].text);
    out += ", \"value\": ";
    AppendJsonNumber(out, results[index].value);
    // The last row of a group also closes the group's object. The trailing comma is valid because
    // "warnings" always follows the last group.
    out += row + 1 < humidity::kResultRowCount ? "},\n" : "}\n  },\n";
  }
  out += "  \"warnings\": [";
  const std::vector<std::string_view> texts = WarningTexts(warnings);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += ", ";
    AppendJsonString(out, texts[i]);
  }
  out += "]\n}\n";
  return out;
}

}  // namespace

// A value or temperature that was not given becomes 0, and the enums are passed on as their
// integer positions.
humidity::PressInput PressInputOf(const HumidityRequest& request) {
  humidity::PressInput in;
  in.measure = static_cast<int>(request.measure);
  in.value = request.value ? request.value->value : 0;
  in.temperature = request.temperature ? request.temperature->value : 0;
  in.direction = request.direction;
  in.pressureUnit = static_cast<int>(request.unit);
  in.pressure = request.pressure.value;
  return in;
}

// Output is built only after the press, so a format that fails to match any case writes nothing
// and still returns the warnings.
WarningSet WritePress(const HumidityRequest& request, OutputFormat format, OutputFile& out) {
  const humidity::PressInput input = PressInputOf(request);
  const humidity::PressResult press = RunPress(input);
  const WarningSet warnings = FindWarnings(input, press);
  const Results results = Collect(press);
  switch (format) {
    case OutputFormat::Table: out.Write(Table(request, results)); break;
    case OutputFormat::Csv: out.Write(Csv(results, warnings)); break;
    case OutputFormat::Json: out.Write(Json(request, results, warnings)); break;
  }
  return warnings;
}

}  // namespace cli
