#pragma once
// What the file conversion learns from the start of a CSV file: its
// encoding, and where the inputs of a press stand in its records.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "cli/args.h"
#include "cli/csv_reader.h"
#include "cli/encoding.h"

namespace cli {

/// The encoding of a file as far as its bytes tell. With --encoding given,
/// that. Otherwise a UTF-8 byte-order mark means UTF-8; else the encoding is
/// open while every byte seen is ASCII (both read ASCII alike), and the
/// first record with another byte decides: UTF-8 when that record and the
/// bytes buffered after it (up to 64 KiB) are well-formed UTF-8, GBK when
/// not.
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
};

/// Where each input of a press comes from: a column, or the command line.
struct InputColumns {
  static constexpr std::size_t kFromCommandLine = SIZE_MAX;
  std::size_t measure = kFromCommandLine;
  std::size_t temperature = kFromCommandLine;
  std::size_t pressure = kFromCommandLine;
  std::size_t unit = kFromCommandLine;
};

/// Finds the columns the request names in the header record of `reader`
/// (a header cell matches when it equals the name with blanks around it
/// trimmed; the name is compared in the file's encoding). Returns "" with
/// `out` set, or the error line: a column missing (the header's columns
/// listed) or named twice.
std::string FindColumns(const HumidityRequest& request, const CsvReader& reader, const EncodingGuess& encoding,
                        InputColumns& out);

}  // namespace cli
