#pragma once
// Writes CSV records in the dialect of the input: its delimiter and line end.
// A field is quoted only when it must be: when it holds the delimiter, a
// '"', a CR or an LF; a '"' inside is doubled. A record of one empty field is
// written as "" so that it does not read back as a blank line, and a first
// field that begins with the bytes of a UTF-8 byte-order mark is quoted so
// that they are not taken for one.

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

class CsvWriter {
 public:
  /// Appends the records to `out`; the caller takes the text from there.
  CsvWriter(std::string& out, char delimiter, bool crLf) : out_(out), delimiter_(delimiter), crLf_(crLf) {}

  void Field(std::string_view text);
  /// A field known to need no quotes, such as a text FormatNumber made
  /// (digits, sign, point, exponent, "1.#INF"…): written as it is.
  void PlainField(std::string_view text) {
    if (fields_ > 0) out_ += delimiter_;
    ++fields_;
    onlyEmpty_ = fields_ == 1 && text.empty();
    out_.append(text);
  }
  void EndRecord();

  /// Whether `text` must be quoted with `delimiter`.
  static bool NeedsQuotes(std::string_view text, char delimiter);

 private:
  std::string& out_;
  char delimiter_;
  bool crLf_;
  std::size_t fields_ = 0;
  bool onlyEmpty_ = false;
  bool atStart_ = true;  // nothing written yet
};

}  // namespace cli
