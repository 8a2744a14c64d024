#include "cli/file_columns.h"

#include <algorithm>
#include <string_view>

#include "cli/quote.h"

namespace cli {
namespace {

constexpr std::size_t kListedColumns = 20;

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool RecordHasNonAscii(const CsvReader& reader) {
  for (std::size_t i = 0; i < reader.FieldCount(); ++i)
    if (HasNonAscii(reader.Field(i))) return true;
  return false;
}

// The header's names for a message, the first kListedColumns of them.
std::string HeaderList(const CsvReader& reader, TextEncoding encoding) {
  std::string list;
  const std::size_t shown = std::min(reader.FieldCount(), kListedColumns);
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) list += ", ";
    list += Quote(ToUtf8(reader.Field(i), encoding));
  }
  if (shown < reader.FieldCount()) list += " and " + std::to_string(reader.FieldCount() - shown) + " more";
  return list;
}

}  // namespace

EncodingGuess::EncodingGuess(EncodingChoice choice) {
  if (choice == EncodingChoice::Utf8) known_ = TextEncoding::Utf8;
  if (choice == EncodingChoice::Gbk) known_ = TextEncoding::Gbk;
}

void EncodingGuess::Observe(const CsvReader& reader) {
  if (known_) return;
  if (reader.ByteOrderMark()) {
    known_ = TextEncoding::Utf8;
    return;
  }
  if (!RecordHasNonAscii(reader)) return;
  bool utf8 = IsValidUtf8(reader.Unread(), true);
  for (std::size_t i = 0; utf8 && i < reader.FieldCount(); ++i) utf8 = IsValidUtf8(reader.Field(i), false);
  known_ = utf8 ? TextEncoding::Utf8 : TextEncoding::Gbk;
}

std::string FindColumns(const HumidityRequest& request, const CsvReader& reader, const EncodingGuess& encoding,
                        InputColumns& out) {
  const TextEncoding enc = encoding.Current();
  const struct {
    const std::string& name;
    std::size_t& column;
  } wanted[] = {{request.measureColumn, out.measure},
                {request.temperatureColumn, out.temperature},
                {request.pressureColumn, out.pressure},
                {request.unitColumn, out.unit}};
  for (const auto& w : wanted) {
    if (w.name.empty()) continue;
    const std::string name = FromUtf8(w.name, enc);
    for (std::size_t i = 0; i < reader.FieldCount(); ++i) {
      if (TrimBlanks(reader.Field(i)) != name) continue;
      if (w.column != InputColumns::kFromCommandLine) return "column " + Quote(w.name) + " appears more than once in the header";
      w.column = i;
    }
    if (w.column == InputColumns::kFromCommandLine)
      return "no column " + Quote(w.name) + " in the header (it has " + HeaderList(reader, enc) + ")";
  }
  return {};
}

}  // namespace cli
