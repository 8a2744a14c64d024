#pragma once
// The conversion of a CSV file, one press per record: every input column
// is written back, followed by the sixteen result texts, "warning", and with
// --skip-bad "error". The machinery (reading, encodings, threads, the
// output file) serves every command that converts files: a command gives a
// RecordConversion that says what it reads from a record and what it adds.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/args.h"
#include "cli/csv_reader.h"
#include "cli/encoding.h"
#include "cli/file_columns.h"

namespace cli {

/// Converts the file of `request` (Command::Humidity with `input` set) into
/// `request.output`, in the dialect of the input (delimiter, line end,
/// byte-order mark, encoding). Lines for the user (errors, the count of bad
/// rows and of rows with warnings, the progress bar) go to `diagnostics`.
///
/// A cell that must be a number and is not one (ReadStrictNumber), a unit
/// cell that is not a unit word, or a record with a different count of
/// fields than the header is an error naming the line, the column and the
/// text: the output is discarded and the result is kExitFailed. With
/// --skip-bad such a record is written with empty results and the reason in
/// "error" instead. A missing file, a missing column, an empty input (no
/// header) and broken CSV (an open quote at the end, text after a closing
/// quote) are errors too. Returns the exit code.
int ConvertFile(const Request& request, std::FILE* diagnostics);

/// Records as read, copied out of the reader so that a worker can convert
/// them while the reader goes on.
struct RecordBlock {
  struct Record {
    std::uint64_t line;
    std::size_t firstField, fieldCount;
    TextEncoding encoding;  // as known when the record was read
  };
  std::string text;               // every field, back to back
  std::vector<std::size_t> ends;  // where each field ends in `text`
  std::vector<Record> records;
};

/// One record of a block: the fields a conversion reads its inputs from.
class RecordFields {
 public:
  RecordFields(const RecordBlock& block, const RecordBlock::Record& record) : block_(block), record_(record) {}
  std::size_t FieldCount() const { return record_.fieldCount; }
  std::string_view Field(std::size_t i) const {
    const std::size_t n = record_.firstField + i;
    const std::size_t begin = n == 0 ? 0 : block_.ends[n - 1];
    return std::string_view(block_.text).substr(begin, block_.ends[n] - begin);
  }
  TextEncoding Encoding() const { return record_.encoding; }

 private:
  const RecordBlock& block_;
  const RecordBlock::Record& record_;
};

/// The number in cell `column` of a record: "" with `value` set, or the
/// reason naming the column (from `header`) and the text (UTF-8).
std::string NumberCell(const RecordFields& fields, const std::vector<std::string>& header, std::size_t column,
                       double& value);

/// What a command computes from each record of a file.
class RecordConversion {
 public:
  virtual ~RecordConversion() = default;
  /// Finds the input columns in the header record of `reader`; "" or the
  /// error line. Called once, before any record.
  virtual std::string FindInputs(const CsvReader& reader, const EncodingGuess& encoding) = 0;
  /// The columns added after the input's, the last of them "warning" ("error"
  /// comes after them with --skip-bad).
  virtual const std::vector<std::string>& ResultColumns() const = 0;
  /// The columns whose presence in an input shows that it is already an
  /// output of rorimet-convert, which is refused: the result columns unless
  /// said otherwise.
  virtual const std::vector<std::string>& MarkColumns() const { return ResultColumns(); }
  /// How many of the leading result cells are plain numbers that never
  /// need quotes (written without looking at them).
  virtual std::size_t PlainCells() const { return 0; }
  /// Reads the inputs of a record (of the header's field count, every cell
  /// valid text) and sets `cells` to the texts of the result columns and
  /// `warned` to whether the record has warnings; or returns the problem
  /// (UTF-8). Runs on any worker: it must read nothing but its arguments
  /// and what FindInputs set.
  virtual std::string Convert(const RecordFields& fields, const std::vector<std::string>& header,
                              std::vector<std::string>& cells, bool& warned) const = 0;
};

/// How a file is read and where its conversion goes.
struct FileJob {
  std::string input;  // "-" is standard input
  std::string output;
  EncodingChoice encoding = EncodingChoice::Auto;
  bool skipBad = false;
  unsigned threads = 0;  // 0: the cores the process may use
};

/// Converts the file of `job` with `conversion`, as ConvertFile describes.
int ConvertRecords(const FileJob& job, RecordConversion& conversion, std::FILE* diagnostics);

}  // namespace cli
