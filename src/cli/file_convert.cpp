/*
 * Converts a CSV file one record at a time. ConvertRecords opens the input (a file, or standard
 * input for "-") and reads it through a chain: a descriptor source, a UTF-16-decoding source, then
 * a CSV reader. It also opens the output and hands everything to a Converter. Converter::Run reads
 * and checks the header, lets the RecordConversion find its input columns and writes the output
 * header. RunOrdered then takes blocks filled by ReadBlock, converts them with Convert on any
 * worker and passes them to a writer lambda. PressConversion supplies the humidity press: its
 * inputs come from columns or the request, and it fills the sixteen result texts and the warning
 * cell. Any failure discards the output; success commits it and reports the counts of bad and
 * warned records.
 */
#include "cli/file_convert.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "cli/byte_source.h"
#include "cli/csv_reader.h"
#include "cli/csv_writer.h"
#include "cli/diagnostics.h"
#include "cli/file_columns.h"
#include "cli/names.h"
#include "cli/ordered_pipeline.h"
#include "cli/output_file.h"
#include "cli/press_texts.h"
#include "cli/progress.h"
#include "cli/quote.h"
#include "cli/record_cells.h"
#include "cli/strict_number.h"
#include "cli/utf16.h"
#include "cli/warnings.h"

namespace cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A block is what one worker converts at a time: enough records that
// handing it over costs little beside converting it.
constexpr std::size_t kRecordsPerBlock = 1024;
// A block also closes once its field text reaches 1 << 18 bytes (256 KiB). The check runs before
// each record is read, so a block can exceed this by one record's text.
constexpr std::size_t kBlockTextBytes = 1 << 18;

// Pairs the count with a noun that agrees with it: 1 gives "1 record", 3 gives "3 records".
std::string Records(std::uint64_t n) { return std::to_string(n) + (n == 1 ? " record" : " records"); }

/// A block's output records and what the writer reports of them.
struct ConvertedBlock {
  std::string bytes;
  // badRows counts records written as bad under --skip-bad, and warnedRows counts records whose
  // conversion set `warned`. Run sums both over all blocks.
  std::uint64_t badRows = 0, warnedRows = 0;
  // The record that stops the run (a bad record without --skip-bad): its
  // line and the message; `bytes` then ends before it.
  std::uint64_t failedLine = 0;
  std::string failure;
};

// "column 'name': " for a message about a cell of `column` (UTF-8).
std::string CellPlace(const RecordFields& fields, const std::vector<std::string>& header, std::size_t column) {
  // Header names are kept in the file's encoding, so each is converted to UTF-8 with the encoding
  // known for this record.
  return ColumnPlace(ToUtf8(header[column], fields.Encoding()));
}

// A cell's text quoted for a message (UTF-8).
std::string CellText(const RecordFields& fields, std::size_t column) {
  return Quote(ToUtf8(fields.Field(column), fields.Encoding()));
}

/// The press of humidity --input: a measure, a temperature, a pressure and
/// its unit from columns or the command line; the sixteen result texts.
class PressConversion : public RecordConversion {
 public:
  explicit PressConversion(const HumidityRequest& request) : request_(request) {
    // Indexes 0 to kResultCount-1 are the result columns, and "warning" lands at index
    // kResultCount, where Convert writes the warning text.
    for (std::size_t i = 0; i < kResultCount; ++i) resultColumns_.push_back(ResultColumn(i));
    resultColumns_.emplace_back(kWarningColumn);
  }
  std::string FindInputs(const CsvReader& reader, const EncodingGuess& encoding) override {
    // Sets columns_ once, before any record; afterwards the workers only read it.
    return FindColumns(request_, reader, encoding, columns_);
  }
  const std::vector<std::string>& ResultColumns() const override { return resultColumns_; }
  std::size_t PlainCells() const override { return kResultCount; }  // FormatNumber's texts
  std::string Convert(const RecordFields& fields, const std::vector<std::string>& header,
                      std::vector<std::string>& cells, bool& warned) const override;

 private:
  std::string ReadInputs(const RecordFields& fields, const std::vector<std::string>& header,
                         humidity::PressInput& in) const;
  std::string UnitAt(const RecordFields& fields, const std::vector<std::string>& header, std::size_t column,
                     int& unit) const;

  // A reference, so the request must outlive the conversion; ConvertFile keeps both in the same
  // scope.
  const HumidityRequest& request_;
  InputColumns columns_;
  std::vector<std::string> resultColumns_;
};

class Converter {
 public:
  Converter(const FileJob& job, RecordConversion& conversion, CsvReader& reader, OutputFile& out,
            std::FILE* diagnostics, std::string inputName)
      : job_(job), conversion_(conversion), reader_(reader), out_(out), diagnostics_(diagnostics),
        inputName_(std::move(inputName)), encoding_(job.encoding) {}

  int Run(ProgressBar& progress, unsigned threads);
  /// The input was UTF-16 (in that order), read as UTF-8: written back so.
  void ReadsUtf16(bool bigEndian) {
    utf16_ = bigEndian;
    // The source has already decoded UTF-16 to UTF-8, so the guess is fixed at UTF-8 instead of
    // being inferred. Setting utf16_ makes WriteHeader and Convert encode their output back to
    // UTF-16.
    encoding_ = EncodingGuess(EncodingChoice::Utf8);
  }

 private:
  void ReadHeader();
  bool ReadBlock(RecordBlock& block, ProgressBar& progress);
  ConvertedBlock Convert(const RecordBlock& block) const;
  std::string CheckRecord(const RecordFields& fields) const;
  void WriteHeader(CsvWriter& csv);
  void WriteInputFields(CsvWriter& csv, const RecordFields& fields) const;
  void WriteResults(CsvWriter& csv, const RecordFields& fields, const std::vector<std::string>& cells) const;
  void WriteBad(CsvWriter& csv, const RecordFields& fields, const std::string& problem) const;
  // A lineNumber of 0 leaves the line out, giving "name: message" instead of "name:12: message".
  int Fail(const std::string& line, std::uint64_t lineNumber = 0);

  const FileJob& job_;
  RecordConversion& conversion_;
  CsvReader& reader_;
  OutputFile& out_;
  std::FILE* diagnostics_;
  std::string inputName_;
  EncodingGuess encoding_;
  std::vector<std::string> header_;
  bool readFailed_ = false;
  ProgressBar* progress_ = nullptr;
  std::optional<bool> utf16_;  // big-endian or not, for a UTF-16 input
};

int Converter::Fail(const std::string& line, std::uint64_t lineNumber) {
  // Discards the partial output first, so that a failed run leaves nothing behind.
  out_.Discard();
  if (progress_) progress_->Finish();  // the message on a line of its own
  std::string where = inputName_;
  if (lineNumber > 0) where += ":" + std::to_string(lineNumber);
  Report(diagnostics_, where + ": " + line);
  return kExitFailed;
}

void Converter::ReadHeader() {
  // The header is observed before any record, so the guess can decide from the header and the
  // bytes buffered after it.
  encoding_.Observe(reader_);
  header_.clear();
  // The header names are copied because the reader moves on to later records while the header is
  // still needed.
  for (std::size_t i = 0; i < reader_.FieldCount(); ++i) header_.emplace_back(reader_.Field(i));
}

// Copies the next records into `block`; false when there are none (at the
// end, or after a failure of the reader, which Run reports).
bool Converter::ReadBlock(RecordBlock& block, ProgressBar& progress) {
  // After a reader failure, Next is not called again; Run reports reader_.Error() afterwards.
  if (readFailed_) return false;
  progress.Update(reader_.BytesRead());
  while (block.records.size() < kRecordsPerBlock && block.text.size() < kBlockTextBytes) {
    const CsvReader::Status status = reader_.Next();
    if (status == CsvReader::Status::End) break;
    if (status == CsvReader::Status::Failed) {
      readFailed_ = true;
      break;
    }
    // Each record is observed before it is stored, so its encoding is the one known at that
    // moment. While the encoding is still open the record is ASCII and is read as UTF-8.
    encoding_.Observe(reader_);
    // firstField is this record's first index into `ends`. With a 3-field record followed by a
    // 2-field one, the second has firstField 3, and its field 0 spans ends[2]..ends[3].
    block.records.push_back({reader_.Line(), block.ends.size(), reader_.FieldCount(), encoding_.Current()});
    for (std::size_t i = 0; i < reader_.FieldCount(); ++i) {
      block.text.append(reader_.Field(i));
      block.ends.push_back(block.text.size());
    }
  }
  // Records read before a failure are still returned; the next call returns false through
  // readFailed_.
  return !block.records.empty();
}

// "" with `unit` set, or the reason (UTF-8).
std::string PressConversion::UnitAt(const RecordFields& fields, const std::vector<std::string>& header,
                                    std::size_t column, int& unit) const {
  const std::string why = ReadUnitCell(fields.Field(column), fields.Encoding(), unit);
  // The column place is added only when there is a reason, so success stays "".
  return why.empty() ? why : CellPlace(fields, header, column) + why;
}

std::string Converter::CheckRecord(const RecordFields& fields) const {
  // A short record gets just the count message. A long one also lists its extra cells: with a
  // 4-field header and 6 fields, fields 4 and 5 are quoted after "the extra: ".
  if (fields.FieldCount() != header_.size()) {
    std::string problem =
        std::to_string(fields.FieldCount()) + " fields where the header has " + std::to_string(header_.size());
    if (fields.FieldCount() < header_.size()) return problem;
    // The output has no place for the extra cells: keep their text here.
    std::vector<std::string_view> cells;
    for (std::size_t i = 0; i < fields.FieldCount(); ++i) cells.push_back(fields.Field(i));
    return problem + "; the extra: " + ListTexts(cells, header_.size(), fields.Encoding());
  }
  // Each cell is checked in this record's encoding, and the first invalid one is named with its
  // column and text.
  for (std::size_t i = 0; i < fields.FieldCount(); ++i)
    if (!IsValidText(fields.Field(i), fields.Encoding()))
      return CellPlace(fields, header_, i) + CellText(fields, i) + " is not valid " + EncodingName(fields.Encoding());
  return {};
}

std::string PressConversion::ReadInputs(const RecordFields& fields, const std::vector<std::string>& header,
                                        humidity::PressInput& in) const {
  // The request's values come first, and any column found below overrides them. A missing
  // temperature starts at 0 until its column replaces it.
  in.measure = static_cast<int>(request_.measure);
  in.direction = request_.direction;
  in.temperature = request_.temperature ? request_.temperature->value : 0;
  in.pressure = request_.pressure.value;
  in.pressureUnit = static_cast<int>(request_.unit);
  constexpr std::size_t kFixed = InputColumns::kFromCommandLine;
  // The measure is read without a kFixed check. Each later read runs only while there is still no
  // problem, so the first bad cell is reported, checked in the order measure, temperature,
  // pressure, unit.
  std::string problem = NumberCell(fields, header, columns_.measure, in.value);
  if (problem.empty() && columns_.temperature != kFixed)
    problem = NumberCell(fields, header, columns_.temperature, in.temperature);
  if (problem.empty() && columns_.pressure != kFixed)
    problem = NumberCell(fields, header, columns_.pressure, in.pressure);
  if (problem.empty() && columns_.unit != kFixed) problem = UnitAt(fields, header, columns_.unit, in.pressureUnit);
  return problem;
}

std::string PressConversion::Convert(const RecordFields& fields, const std::vector<std::string>& header,
                                     std::vector<std::string>& cells, bool& warned) const {
  humidity::PressInput in;
  const std::string problem = ReadInputs(fields, header, in);
  if (!problem.empty()) return problem;
  const humidity::PressResult press = RunPress(in);
  // Resizes to the 17 result columns (the sixteen results plus "warning"); the vector is reused
  // across a block's records.
  cells.resize(resultColumns_.size());
  VisitResultTexts(press, [&](std::size_t index, double, std::string_view text) { cells[index].assign(text); });
  const WarningSet warnings = FindWarnings(in, press);
  // A record without warnings gets an empty warning cell.
  cells[kResultCount] = warnings != 0 ? DescribeWarnings(warnings) : std::string();
  warned = warnings != 0;
  return {};
}

// The record's fields, as many as the header has (missing ones empty).
void Converter::WriteInputFields(CsvWriter& csv, const RecordFields& fields) const {
  // Writes exactly header_.size() cells. A short record, which WriteBad can receive, is padded
  // with empty cells, and the extra cells of a long record are dropped; CheckRecord has already
  // put their text in the reason.
  for (std::size_t i = 0; i < header_.size(); ++i) csv.Field(i < fields.FieldCount() ? fields.Field(i) : "");
}

void Converter::WriteResults(CsvWriter& csv, const RecordFields& fields, const std::vector<std::string>& cells) const {
  WriteInputFields(csv, fields);
  const std::size_t plain = conversion_.PlainCells();
  // The first PlainCells() cells skip quoting; the rest, "warning" among them, go through Field.
  for (std::size_t i = 0; i < cells.size(); ++i) i < plain ? csv.PlainField(cells[i]) : csv.Field(cells[i]);
  // An empty "error" cell keeps the record's width equal to the header's when --skip-bad adds that
  // column.
  if (job_.skipBad) csv.Field("");
  csv.EndRecord();
}

// The input's byte-order mark and header, then the result columns.
void Converter::WriteHeader(CsvWriter& csv) {
  if (reader_.ByteOrderMark()) out_.Write(kByteOrderMark);
  // Both byte-order marks go straight to out_ ahead of the header text, which Run writes next.
  if (utf16_) out_.Write(Utf16ByteOrderMark(*utf16_));
  for (const std::string& name : header_) csv.Field(name);
  for (const std::string& name : conversion_.ResultColumns()) csv.Field(name);
  if (job_.skipBad) csv.Field(kErrorColumn);
  csv.EndRecord();
}

void Converter::WriteBad(CsvWriter& csv, const RecordFields& fields, const std::string& problem) const {
  WriteInputFields(csv, fields);
  for (std::size_t i = 0; i < conversion_.ResultColumns().size(); ++i) csv.Field("");  // the results and "warning"
  // The reason is written in the record's own encoding, so the output keeps a single encoding.
  csv.Field(FromUtf8(problem, fields.Encoding()));
  csv.EndRecord();
}

// Runs on any worker: reads nothing but the block and the header.
ConvertedBlock Converter::Convert(const RecordBlock& block) const {
  ConvertedBlock out;
  CsvWriter csv(out.bytes, reader_.Delimiter(), reader_.CrLf());
  std::vector<std::string> cells;
  for (const RecordBlock::Record& record : block.records) {
    const RecordFields fields(block, record);
    bool warned = false;
    // A record whose field count or text is wrong never reaches the conversion, which relies on
    // both.
    std::string problem = CheckRecord(fields);
    if (problem.empty()) problem = conversion_.Convert(fields, header_, cells, warned);
    if (problem.empty()) {
      WriteResults(csv, fields, cells);
      out.warnedRows += warned ? 1 : 0;
    } else if (job_.skipBad) {
      ++out.badRows;
      WriteBad(csv, fields, problem);
    } else {
      out.failedLine = record.line;
      out.failure = problem;
      // Without --skip-bad the block stops at the first bad record, so `bytes` holds only the
      // records before it.
      break;
    }
  }
  // The whole block is encoded to UTF-16 at once, after all of its records are written as UTF-8.
  if (utf16_) out.bytes = Utf8ToUtf16(out.bytes, *utf16_);
  return out;
}

int Converter::Run(ProgressBar& progress, unsigned threads) {
  progress_ = &progress;
  // The first record read is the header; an input with no records at all has no header to work
  // from.
  CsvReader::Status status = reader_.Next();
  if (status == CsvReader::Status::Failed) return Fail(reader_.Error(), reader_.Line());
  if (status == CsvReader::Status::End) return Fail("empty input: no header line");
  ReadHeader();
  // The checks run in order, and only the first problem is reported: the header text, then the
  // input columns, then any result column already present.
  std::string problem = CheckHeaderText(reader_, encoding_);
  if (problem.empty()) problem = conversion_.FindInputs(reader_, encoding_);
  if (problem.empty()) problem = FindResultColumn(header_, conversion_.MarkColumns(), job_.skipBad);
  if (!problem.empty()) return Fail(problem);

  std::string header;
  // The header is built in a string of its own so that it can be re-encoded to UTF-16 as one
  // piece.
  CsvWriter csv(header, reader_.Delimiter(), reader_.CrLf());
  WriteHeader(csv);
  out_.Write(utf16_ ? Utf8ToUtf16(header, *utf16_) : header);

  std::uint64_t badRows = 0, warnedRows = 0, failedLine = 0;
  std::string failure;
  const bool completed = RunOrdered<RecordBlock, ConvertedBlock>(
      threads, [&](RecordBlock& block) { return ReadBlock(block, progress); },
      [&](const RecordBlock& block) { return Convert(block); },
      [&](ConvertedBlock&& block) {
        out_.Write(block.bytes);
        if (out_.Failed()) return false;  // Commit says why
        badRows += block.badRows;
        warnedRows += block.warnedRows;
        // A block that holds a failure still has its good records written before the run stops,
        // but Fail then discards the output.
        if (block.failure.empty()) return true;
        failedLine = block.failedLine;
        failure = std::move(block.failure);
        return false;
      });
  // A stop that is not a write failure comes from a bad record. A write failure skips this and
  // reaches Commit, which reports it.
  if (!completed && !out_.Failed()) return Fail(failure, failedLine);
  // A reader failure ends the block stream as if the input had ended, so RunOrdered can complete;
  // the failure is caught here.
  if (readFailed_) return Fail(reader_.Error(), reader_.Line());
  progress.Finish();
  std::string error;
  if (!out_.Commit(error)) {
    Report(diagnostics_, error);
    return kExitFailed;
  }
  // The counts are reported only after the output is committed.
  if (badRows > 0)
    Report(diagnostics_, Records(badRows) + " not read: written with empty results and the reason in the '" +
                             std::string(kErrorColumn) + "' column");
  if (warnedRows > 0)
    Report(diagnostics_, Records(warnedRows) + " with warnings (see the '" + std::string(kWarningColumn) + "' column)");
  return kExitDone;
}

}  // namespace

std::string NumberCell(const RecordFields& fields, const std::vector<std::string>& header, std::size_t column,
                       double& value) {
  const std::string why = ReadNumberCell(fields.Field(column), fields.Encoding(), value);
  // The column place is added only when there is a reason.
  return why.empty() ? why : CellPlace(fields, header, column) + why;
}

int ConvertFile(const Request& request, std::FILE* diagnostics) {
  const HumidityRequest& h = request.humidity;
  PressConversion press(h);
  // Assumes h.input is set, as it is for Command::Humidity with --input.
  return ConvertRecords({*h.input, request.output, h.encoding, h.skipBad, h.threads}, press, diagnostics);
}

int ConvertRecords(const FileJob& job, RecordConversion& conversion, std::FILE* diagnostics) {
  const bool standardInput = job.input == "-";
  const std::string name = standardInput ? "standard input" : job.input;
  // O_CLOEXEC keeps the descriptor from passing to any program started later.
  const int fd = standardInput ? STDIN_FILENO : open(job.input.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Report(diagnostics, "cannot open " + Quote(name) + ": " + std::strerror(errno));
    return kExitFailed;
  }
  std::uint64_t size = 0;
  // WantProgress also sets `size`, which the bar uses as its total.
  const bool showProgress = WantProgress(fd, standardInput, size);
  ProgressBar progress(diagnostics, size, showProgress);

  DescriptorSource source(fd);
  Utf16Source text(source);
  CsvReader reader(text);
  OutputFile out;
  std::string error;
  int code = kExitFailed;
  // The output is opened before any input is read; if that fails, the code stays kExitFailed.
  if (!out.Open(job.output, error)) {
    Report(diagnostics, error);
  } else {
    Converter converter(job, conversion, reader, out, diagnostics, name);
    if (text.IsUtf16()) converter.ReadsUtf16(text.BigEndian());
    // A thread count of 0 means every core the process may use.
    code = converter.Run(progress, job.threads > 0 ? job.threads : AvailableCores());
  }
  // Standard input is never closed; only a descriptor this function opened is.
  if (!standardInput) close(fd);
  return code;
}

}  // namespace cli
