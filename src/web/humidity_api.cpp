// The humidity page and the pressure page for JavaScript: one press of "计算"
// with the state the previous press left, one row's "换算", and the names
// the page shows, all from the same core and tables as the window and the
// command line.

#include <emscripten/emscripten.h>

#include <string>

#include "cli/json.h"
#include "cli/names.h"
#include "humidity/press.h"
#include "humidity/pressure_units.h"
#include "values/format_number.h"
#include "values/owned_text.h"
#include "web/json_text.h"
#include "web/number_input.h"

namespace web {
namespace {

// What one press carries to the next, as the window's application state
// does; it lives as long as the page.
humidity::HumidityState gHumidityState;

// The texts handed to JavaScript; valid until the next call.
std::string gAnswer;

std::string FormatText(double value, int decimals) {
  return std::string(values::OwnedText(values::FormatNumber(value, decimals, false)).view());
}

void AppendGroup(std::string& out, const humidity::GroupResults& group) {
  for (std::size_t row = 0; row < humidity::kResultRowCount; ++row) {
    if (!out.empty() && out.back() != '[') out += ',';
    const humidity::RowResult& r = group.rows[row];
    if (r.written)
      cli::AppendJsonString(out, FormatText(r.value, humidity::kResultDecimals[row]));
    else
      out += "null";
  }
}

humidity::PressureDirection DirectionOf(int index) {
  return index >= 0 && index < static_cast<int>(cli::kDirectionWords.size()) ? cli::kDirectionWords[index].value
                                                                             : humidity::PressureDirection::None;
}

template <class List>
void AppendWords(std::string& out, std::string_view key, const List& list) {
  AppendKey(out, key);
  out += '[';
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ',';
    out += '{';
    AppendKey(out, "word");
    cli::AppendJsonString(out, list[i].word);
    out += ',';
    AppendKey(out, "label");
    cli::AppendJsonString(out, list[i].chinese);
    out += '}';
  }
  out += ']';
}

}  // namespace
}  // namespace web

extern "C" {

/// The sixteen texts of one press of "计算", in the window's order (standard
/// rows, then working rows), as a JSON array whose entries are the text
/// written or null for a box the press leaves. `measure` and `unit` are list
/// positions, `direction` a position in the direction list (any other value:
/// neither radio box checked); the texts are read as the window reads them.
EMSCRIPTEN_KEEPALIVE const char* rorimet_press(int measure, const char* value, const char* temperature, int direction,
                                               int unit, const char* pressure) {
  humidity::PressInput in;
  in.measure = measure;
  in.value = web::ReadTypedNumber(value);
  in.temperature = web::ReadTypedNumber(temperature);
  in.direction = web::DirectionOf(direction);
  in.pressureUnit = unit;
  in.pressure = web::ReadTypedNumber(pressure);
  const humidity::PressResult result = humidity::computePress(in, web::gHumidityState);
  web::gHumidityState = result.state;
  web::gAnswer = "[";
  web::AppendGroup(web::gAnswer, result.standard);
  web::AppendGroup(web::gAnswer, result.working);
  web::gAnswer += ']';
  return web::gAnswer.c_str();
}

/// The seven texts of the pressure page after the "换算" of row `unit` with
/// the typed `text`, as a JSON array; the source row is null (it keeps what
/// was typed). A row outside the page gives "[]".
EMSCRIPTEN_KEEPALIVE const char* rorimet_page(int unit, const char* text) {
  web::gAnswer = "[";
  if (unit >= 0 && unit < static_cast<int>(humidity::kPageUnitCount)) {
    const auto c = humidity::convertPageUnits(static_cast<humidity::PageUnit>(unit), web::ReadTypedNumber(text));
    for (std::size_t row = 0; row < humidity::kPageUnitCount; ++row) {
      if (row > 0) web::gAnswer += ',';
      if (c.written[row])
        cli::AppendJsonString(web::gAnswer, web::FormatText(c.values[row], c.decimals[row]));
      else
        web::gAnswer += "null";
    }
  }
  web::gAnswer += ']';
  return web::gAnswer.c_str();
}

/// The names the humidity and pressure pages show, as the command line
/// names them: measures, pressure units, directions and page units (each
/// {word, label}), the result rows ({key, caption, unit}), the two result
/// groups ({key, title}), the sixteen result columns and the window's starting pressure inputs.
EMSCRIPTEN_KEEPALIVE const char* rorimet_humidity_names() {
  std::string& out = web::gAnswer;
  out = "{";
  web::AppendWords(out, "measures", cli::kMeasureWords);
  out += ',';
  web::AppendWords(out, "units", cli::kPressureUnitWords);
  out += ',';
  web::AppendWords(out, "directions", cli::kDirectionWords);
  out += ',';
  web::AppendWords(out, "pageUnits", cli::kPageUnitWords);
  out += ',';
  web::AppendKey(out, "rows");
  out += '[';
  for (std::size_t i = 0; i < cli::kResultRowNames.size(); ++i) {
    const auto& r = cli::kResultRowNames[i];
    out += i > 0 ? ",{" : "{";
    web::AppendKey(out, "key");
    cli::AppendJsonString(out, r.key);
    out += ',';
    web::AppendKey(out, "caption");
    cli::AppendJsonString(out, r.caption);
    out += ',';
    web::AppendKey(out, "unit");
    cli::AppendJsonString(out, r.unit);
    out += '}';
  }
  out += "],";
  web::AppendKey(out, "groups");
  out += '[';
  for (std::size_t i = 0; i < cli::kResultGroupNames.size(); ++i) {
    out += i > 0 ? ",{" : "{";
    web::AppendKey(out, "key");
    cli::AppendJsonString(out, cli::kResultGroupNames[i].key);
    out += ',';
    web::AppendKey(out, "title");
    cli::AppendJsonString(out, cli::kResultGroupNames[i].title);
    out += '}';
  }
  out += "],";
  web::AppendKey(out, "columns");
  out += '[';
  for (std::size_t i = 0; i < cli::kResultCount; ++i) {
    if (i > 0) out += ',';
    cli::AppendJsonString(out, cli::ResultColumn(i));
  }
  out += "],";
  web::AppendKey(out, "defaults");
  out += '{';
  web::AppendKey(out, "pressure");
  cli::AppendJsonString(out, cli::kDefaultPressureText);
  out += ',';
  web::AppendKey(out, "unit");
  cli::AppendJsonString(out, cli::WordOf(cli::kPressureUnitWords, cli::kDefaultPressureUnit));
  out += ',';
  web::AppendKey(out, "direction");
  cli::AppendJsonString(out, cli::WordOf(cli::kDirectionWords, cli::kDefaultDirection));
  out += "}}";
  return out.c_str();
}

}  // extern "C"
