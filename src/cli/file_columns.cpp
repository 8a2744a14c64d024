/*
 * Works on the header record: guesses the file's encoding, refuses NUL bytes or invalid text,
 * refuses an input that already carries a result column, and finds the named input columns.
 * Observe feeds records to EncodingGuess until it settles. CheckHeaderText and FindNamedColumns
 * then read its answer, and FindNamedColumns uses Current(). Column names from the command line
 * are converted into the file's encoding and compared as bytes with the trimmed header cells.
 */
#include "cli/file_columns.h"

#include <algorithm>
#include <string_view>

#include "cli/names.h"
#include "cli/press_texts.h"
#include "cli/quote.h"
#include "values/gbk.h"

namespace cli {
namespace {

// At most this many names are quoted in a list; the rest are summed up as "and N more".
constexpr std::size_t kListedColumns = 20;

// Only spaces and tabs are trimmed, so a cell "  Temp\t" matches the name Temp.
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

std::string HeaderList(const CsvReader& reader, TextEncoding encoding) {
  std::vector<std::string_view> names;
  for (std::size_t i = 0; i < reader.FieldCount(); ++i) names.push_back(reader.Field(i));
  return ListTexts(names, 0, encoding);
}

}  // namespace

// Auto leaves known_ empty, so Observe decides from the records.
EncodingGuess::EncodingGuess(EncodingChoice choice) {
  if (choice == EncodingChoice::Utf8) known_ = TextEncoding::Utf8;
  if (choice == EncodingChoice::Gbk) known_ = TextEncoding::Gbk;
}

void EncodingGuess::Observe(const CsvReader& reader) {
  if (known_) return;
  // Only the first observed record counts as the header. There the unread buffer also serves as
  // evidence.
  const bool header = !headerSeen_;
  headerSeen_ = true;
  // A byte-order mark settles UTF-8 at once.
  if (reader.ByteOrderMark()) {
    known_ = TextEncoding::Utf8;
    return;
  }
  if (!RecordHasNonAscii(reader)) {
    // An all-ASCII record leaves the question open, unless it is the header and the unread bytes
    // already hold non-ASCII to judge.
    if (!header || !HasNonAscii(reader.Unread())) return;  // still open
  } else if (header) {
    // Names a person typed are the best evidence: valid UTF-8 there with
    // characters beyond ASCII is no accident.
    bool utf8 = true;
    for (std::size_t i = 0; utf8 && i < reader.FieldCount(); ++i) utf8 = IsValidUtf8(reader.Field(i), false);
    if (utf8) {
      known_ = TextEncoding::Utf8;
      return;
    }
  }
  // A newline after each field keeps bytes of neighbouring fields from forming one sequence, and
  // the unparsed buffer is added after them.
  std::string evidence;
  for (std::size_t i = 0; i < reader.FieldCount(); ++i) (evidence += reader.Field(i)) += '\n';
  evidence += reader.Unread();
  known_ = JudgeEncoding(evidence);
}

std::string CheckHeaderText(const CsvReader& reader, const EncodingGuess& encoding) {
  // NUL bytes are looked for in the unparsed buffer as well as the header, even before the
  // encoding is known.
  bool nul = reader.Unread().find('\0') != std::string_view::npos;
  for (std::size_t i = 0; i < reader.FieldCount(); ++i) nul |= reader.Field(i).find('\0') != std::string_view::npos;
  if (nul) return "not a text file in UTF-8, GBK, or UTF-16 with a byte-order mark (it holds NUL bytes)";
  // Until the encoding is settled, only the NUL test applies.
  if (!encoding.Known()) return {};
  const TextEncoding enc = *encoding.Known();
  for (std::size_t i = 0; i < reader.FieldCount(); ++i)
    if (!IsValidText(reader.Field(i), enc))
      return "header column " + std::to_string(i + 1) + ": " + Quote(ToUtf8(reader.Field(i), enc)) + " is not valid " +
             EncodingName(enc);
  return {};
}

std::string ListTexts(const std::vector<std::string_view>& fields, std::size_t first, TextEncoding encoding) {
  std::string list;
  // Example: 25 fields with first 0 lists 20 names and adds " and 5 more".
  const std::size_t end = std::min(fields.size(), first + kListedColumns);
  for (std::size_t i = first; i < end; ++i) {
    if (i > first) list += ", ";
    list += Quote(ToUtf8(fields[i], encoding));
  }
  if (end < fields.size()) list += " and " + std::to_string(fields.size() - end) + " more";
  return list;
}

// Every result column and the warning column are refused; the error column only with skipBad.
std::string FindResultColumn(const std::vector<std::string>& header, bool skipBad) {
  std::vector<std::string> results;
  for (std::size_t i = 0; i < kResultCount; ++i) results.push_back(ResultColumn(i));
  results.emplace_back(kWarningColumn);
  return FindResultColumn(header, results, skipBad);
}

std::string FindResultColumn(const std::vector<std::string>& header, const std::vector<std::string>& results,
                             bool skipBad) {
  for (const std::string& cell : header) {
    const std::string_view name = TrimBlanks(cell);
    // The error column name is refused only when skipBad is set.
    bool ours = skipBad && name == kErrorColumn;
    for (std::size_t i = 0; !ours && i < results.size(); ++i) ours = name == results[i];
    if (ours)
      return "the input already has the result column " + Quote(name) +
             " (is it an output of rorimet-convert? convert the original file)";
  }
  return {};
}

std::string FindColumns(const HumidityRequest& request, const CsvReader& reader, const EncodingGuess& encoding,
                        InputColumns& out) {
  return FindNamedColumns({{request.measureColumn, out.measure},
                           {request.temperatureColumn, out.temperature},
                           {request.pressureColumn, out.pressure},
                           {request.unitColumn, out.unit}},
                          reader, encoding);
}

std::string FindNamedColumns(const std::vector<NamedColumn>& wanted, const CsvReader& reader,
                             const EncodingGuess& encoding) {
  const TextEncoding enc = encoding.Current();
  for (const NamedColumn& w : wanted) {
    // An empty name means that column was not asked for.
    if (w.name.empty()) continue;
    const std::string name = FromUtf8(w.name, enc);
    // Converting back to UTF-8 shows whether every character of the name has a GBK form.
    if (enc == TextEncoding::Gbk && values::GbkToUtf8(name) != w.name)
      return "column name " + Quote(w.name) + " cannot be written in GBK, the encoding of the file";
    for (std::size_t i = 0; i < reader.FieldCount(); ++i) {
      if (TrimBlanks(reader.Field(i)) != name) continue;
      // Each target must start at kFromCommandLine. A second cell with the same name finds it
      // already set and is refused.
      if (w.column != InputColumns::kFromCommandLine) return "column " + Quote(w.name) + " appears more than once in the header";
      w.column = i;
    }
    // When no cell matched, the target still holds kFromCommandLine, and the message lists up to
    // 20 header names.
    if (w.column == InputColumns::kFromCommandLine)
      return "no column " + Quote(w.name) + " in the header (it has " + HeaderList(reader, enc) + ")";
  }
  return {};
}

}  // namespace cli
