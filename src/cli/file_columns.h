#pragma once
// What the file conversion learns from the start of a CSV file: its
// encoding, and where the inputs of a press stand in its records.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/args.h"
#include "cli/csv_reader.h"
#include "cli/encoding.h"

namespace cli {

/// The encoding of a file as far as its bytes tell. With --encoding given,
/// that. Otherwise a UTF-8 byte-order mark means UTF-8, and so does a
/// header line that is valid UTF-8 with characters beyond ASCII. Else the
/// header with the rest of the first buffer (up to 64 KiB) decides by
/// JudgeEncoding, or when all of that is ASCII the encoding stays open (both
/// read ASCII alike) until the first record with another byte decides the
/// same way, from that record and the bytes buffered after it.
class EncodingGuess {
 public:
  explicit EncodingGuess(EncodingChoice choice);
  /// Looks at the current record of `reader` while the encoding is open.
  void Observe(const CsvReader& reader);
  /// nullopt while still open.
  std::optional<TextEncoding> Known() const { return known_; }
  /// The encoding to read a text in: UTF-8 while open (the text is ASCII).
  TextEncoding Current() const { return known_.value_or(TextEncoding::Utf8); }

 private:
  std::optional<TextEncoding> known_;
  bool headerSeen_ = false;
};

/// "" when the header record of `reader` and the bytes buffered after it
/// can be read as text, or the error line: NUL bytes (UTF-16 without a
/// byte-order mark, UTF-32, a binary file), or a header name that is not
/// valid in the encoding already known.
std::string CheckHeaderText(const CsvReader& reader, const EncodingGuess& encoding);

/// "" unless the header already holds a result column of rorimet-convert
/// ("warning" included, "error" with --skip-bad), as its own output does:
/// then the error line naming it.
std::string FindResultColumn(const std::vector<std::string>& header, bool skipBad);
/// The same for a conversion whose result columns are `results` ("warning"
/// among them).
std::string FindResultColumn(const std::vector<std::string>& header, const std::vector<std::string>& results,
                             bool skipBad);

/// The texts of `fields` from `first` on, quoted for a message (the first
/// kListedColumns of them).
std::string ListTexts(const std::vector<std::string_view>& fields, std::size_t first, TextEncoding encoding);

/// Where each input of a press comes from: a column, or the command line.
struct InputColumns {
  static constexpr std::size_t kFromCommandLine = SIZE_MAX;
  std::size_t measure = kFromCommandLine;
  std::size_t temperature = kFromCommandLine;
  std::size_t pressure = kFromCommandLine;
  std::size_t unit = kFromCommandLine;
};

/// A column an input comes from: its name as the user gave it (UTF-8; ""
/// when the input comes from the command line), and where it was found.
struct NamedColumn {
  const std::string& name;
  std::size_t& column;  // InputColumns::kFromCommandLine until found
};

/// Finds each named column in the header record of `reader`, as FindColumns
/// does below; "" or the error line.
std::string FindNamedColumns(const std::vector<NamedColumn>& wanted, const CsvReader& reader,
                             const EncodingGuess& encoding);

/// Finds the columns the request names in the header record of `reader`
/// (a header cell matches when it equals the name with blanks around it
/// trimmed; the name is compared in the file's encoding). Returns "" with
/// `out` set, or the error line: a column missing (the header's columns
/// listed), named twice, or a name GBK cannot hold in a GBK file.
std::string FindColumns(const HumidityRequest& request, const CsvReader& reader, const EncodingGuess& encoding,
                        InputColumns& out);

}  // namespace cli
