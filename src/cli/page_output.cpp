/*
 * Prints one pressure, given in one unit, as every page unit in the form of an aligned table, CSV
 * or JSON. PageTexts converts once through humidity::convertPageUnits and turns each row into
 * text. Each of the three writers takes those texts, so every format shows the same digits.
 */
#include "cli/page_output.h"

#include <algorithm>

#include "cli/csv_writer.h"
#include "cli/json.h"
#include "cli/names.h"
#include "values/format_number.h"
#include "values/owned_text.h"

namespace cli {
namespace {

// Each row holds the word padded to the longest word plus two spaces, then the text right-aligned
// to the longest text, then the Chinese name; with texts "1" and "101.3", the "1" gets four spaces
// before it.
std::string Table(const PressureRequest& request, const std::array<std::string, humidity::kPageUnitCount>& texts) {
  std::size_t wordWidth = 0, textWidth = 0;
  for (const auto& w : kPageUnitWords) wordWidth = std::max(wordWidth, w.word.size());
  for (const std::string& t : texts) textWidth = std::max(textWidth, t.size());
  std::string out;
  for (std::size_t row = 0; row < humidity::kPageUnitCount; ++row) {
    const auto& w = kPageUnitWords[row];
    out += std::string(w.word) + std::string(wordWidth - w.word.size() + 2, ' ');
    out += std::string(textWidth - std::min(textWidth, texts[row].size()), ' ') + texts[row];
    out += "  " + std::string(w.chinese);
    if (w.value == request.unit) out += "  (given)";
    out += '\n';
  }
  return out;
}

std::string Json(const PressureRequest& request, const humidity::PageConversion& c,
                 const std::array<std::string, humidity::kPageUnitCount>& texts) {
  std::string out = "{\n  \"from\": ";
  AppendJsonString(out, WordOf(kPageUnitWords, request.unit));
  out += ",\n  \"rows\": {\n";
  for (std::size_t row = 0; row < humidity::kPageUnitCount; ++row) {
    out += "    ";
    AppendJsonString(out, kPageUnitWords[row].word);
    out += ": {\"text\": ";
    AppendJsonString(out, texts[row]);
    out += ", \"value\": ";
    AppendJsonNumber(out, c.values[row]);
    // The last row gets no comma, since JSON allows none after the final member.
    out += row + 1 < humidity::kPageUnitCount ? "},\n" : "}\n";
  }
  out += "  }\n}\n";
  return out;
}

}  // namespace

std::array<std::string, humidity::kPageUnitCount> PageTexts(const PressureRequest& request) {
  const humidity::PageConversion c = humidity::convertPageUnits(request.unit, request.value.value);
  std::array<std::string, humidity::kPageUnitCount> texts;
  for (std::size_t row = 0; row < humidity::kPageUnitCount; ++row) {
    // A row the conversion marks as not written shows the number exactly as the user typed it
    // rather than a reformatted value.
    texts[row] = c.written[row]
                     ? std::string(values::OwnedText(values::FormatNumber(c.values[row], c.decimals[row], false)).view())
                     : request.value.text;
  }
  return texts;
}

void WritePage(const PressureRequest& request, OutputFormat format, OutputFile& out) {
  const std::array<std::string, humidity::kPageUnitCount> texts = PageTexts(request);
  switch (format) {
    case OutputFormat::Table: out.Write(Table(request, texts)); break;
    case OutputFormat::Csv: {
      std::string text;
      // Two records are written: a header of unit words, then the texts in the same order.
      CsvWriter csv(text, ',', false);
      for (const auto& w : kPageUnitWords) csv.Field(w.word);
      csv.EndRecord();
      for (const std::string& t : texts) csv.Field(t);
      csv.EndRecord();
      out.Write(text);
      break;
    }
    case OutputFormat::Json:
      // JSON needs the raw values as well as the texts, so the conversion runs a second time here.
      out.Write(Json(request, humidity::convertPageUnits(request.unit, request.value.value), texts));
      break;
  }
}

}  // namespace cli
