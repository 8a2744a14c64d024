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
#include "cli/output_file.h"
#include "cli/press_texts.h"
#include "cli/progress.h"
#include "cli/quote.h"
#include "cli/strict_number.h"
#include "cli/warnings.h"

namespace cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr unsigned kRecordsPerProgressUpdate = 1024;

std::string Records(std::uint64_t n) { return std::to_string(n) + (n == 1 ? " record" : " records"); }

class Converter {
 public:
  Converter(const HumidityRequest& request, CsvReader& reader, OutputFile& out, std::FILE* diagnostics,
            std::string inputName)
      : request_(request), reader_(reader), out_(out), diagnostics_(diagnostics), inputName_(std::move(inputName)),
        encoding_(request.encoding) {}

  int Run(ProgressBar& progress);

 private:
  void ReadHeader();
  std::string ReadInputs(humidity::PressInput& in) const;
  std::string NumberAt(std::size_t column, double& value) const;
  std::string UnitAt(std::size_t column, int& unit) const;
  void WriteHeader(CsvWriter& csv);
  void WriteInputFields(CsvWriter& csv) const;
  void WriteResults(CsvWriter& csv, const humidity::PressInput& in);
  void WriteBad(CsvWriter& csv, const std::string& problem);
  std::string CellPlace(std::size_t column) const;
  std::string CellText(std::size_t column) const;
  int Fail(const std::string& line, std::uint64_t lineNumber = 0);

  const HumidityRequest& request_;
  CsvReader& reader_;
  OutputFile& out_;
  std::FILE* diagnostics_;
  std::string inputName_;
  EncodingGuess encoding_;
  InputColumns columns_;
  std::vector<std::string> header_;
  std::uint64_t badRows_ = 0, warnedRows_ = 0;
  ProgressBar* progress_ = nullptr;
};

int Converter::Fail(const std::string& line, std::uint64_t lineNumber) {
  out_.Discard();
  if (progress_) progress_->Finish();  // the message on a line of its own
  std::string where = inputName_;
  if (lineNumber > 0) where += ":" + std::to_string(lineNumber);
  Report(diagnostics_, where + ": " + line);
  return kExitFailed;
}

void Converter::ReadHeader() {
  encoding_.Observe(reader_);
  header_.clear();
  for (std::size_t i = 0; i < reader_.FieldCount(); ++i) header_.emplace_back(reader_.Field(i));
}

// "column 'name': " for a message about a cell of `column` (UTF-8).
std::string Converter::CellPlace(std::size_t column) const {
  return "column " + Quote(ToUtf8(header_[column], encoding_.Current())) + ": ";
}

// A cell's text quoted for a message (UTF-8).
std::string Converter::CellText(std::size_t column) const {
  return Quote(ToUtf8(reader_.Field(column), encoding_.Current()));
}

// "" with `value` set, or the reason (UTF-8).
std::string Converter::NumberAt(std::size_t column, double& value) const {
  const std::string_view cell = reader_.Field(column);
  const std::optional<double> v = ReadStrictNumber(cell, encoding_.Current());
  if (!v) return CellPlace(column) + CellText(column) + " is not a number";
  value = *v;
  return {};
}

// "" with `unit` set, or the reason (UTF-8). Blanks around the word are
// allowed.
std::string Converter::UnitAt(std::size_t column, int& unit) const {
  const std::string_view cell = reader_.Field(column);
  const std::size_t first = cell.find_first_not_of(" \t");
  const std::string_view word =
      first == std::string_view::npos ? std::string_view() : cell.substr(first, cell.find_last_not_of(" \t") - first + 1);
  const std::optional<humidity::PressureUnit> u = FindWord(kPressureUnitWords, word);
  if (!u) return CellPlace(column) + CellText(column) + " is not one of " + WordChoices(kPressureUnitWords);
  unit = static_cast<int>(*u);
  return {};
}

std::string Converter::ReadInputs(humidity::PressInput& in) const {
  if (reader_.FieldCount() != header_.size())
    return std::to_string(reader_.FieldCount()) + " fields where the header has " + std::to_string(header_.size());
  in.measure = static_cast<int>(request_.measure);
  in.direction = request_.direction;
  in.temperature = request_.temperature ? request_.temperature->value : 0;
  in.pressure = request_.pressure.value;
  in.pressureUnit = static_cast<int>(request_.unit);
  constexpr std::size_t kFixed = InputColumns::kFromCommandLine;
  std::string problem = NumberAt(columns_.measure, in.value);
  if (problem.empty() && columns_.temperature != kFixed) problem = NumberAt(columns_.temperature, in.temperature);
  if (problem.empty() && columns_.pressure != kFixed) problem = NumberAt(columns_.pressure, in.pressure);
  if (problem.empty() && columns_.unit != kFixed) problem = UnitAt(columns_.unit, in.pressureUnit);
  return problem;
}

// The record's fields, as many as the header has (missing ones empty).
void Converter::WriteInputFields(CsvWriter& csv) const {
  for (std::size_t i = 0; i < header_.size(); ++i) csv.Field(i < reader_.FieldCount() ? reader_.Field(i) : "");
}

void Converter::WriteResults(CsvWriter& csv, const humidity::PressInput& in) {
  WriteInputFields(csv);
  const humidity::PressResult press = RunPress(in);
  VisitResultTexts(press, [&](std::size_t, double, std::string_view text) { csv.PlainField(text); });
  const WarningSet warnings = FindWarnings(in, press);
  if (warnings != 0) {
    ++warnedRows_;
    csv.Field(DescribeWarnings(warnings));
  } else {
    csv.Field("");
  }
  if (request_.skipBad) csv.Field("");
  csv.EndRecord();
}

// The input's byte-order mark and header, then the result columns.
void Converter::WriteHeader(CsvWriter& csv) {
  if (reader_.ByteOrderMark()) out_.Write(kByteOrderMark);
  for (const std::string& name : header_) csv.Field(name);
  for (std::size_t i = 0; i < kResultCount; ++i) csv.Field(ResultColumn(i));
  csv.Field(kWarningColumn);
  if (request_.skipBad) csv.Field(kErrorColumn);
  csv.EndRecord();
}

void Converter::WriteBad(CsvWriter& csv, const std::string& problem) {
  ++badRows_;
  WriteInputFields(csv);
  for (std::size_t i = 0; i <= kResultCount; ++i) csv.Field("");  // the results and "warning"
  csv.Field(FromUtf8(problem, encoding_.Current()));
  csv.EndRecord();
}

int Converter::Run(ProgressBar& progress) {
  progress_ = &progress;
  CsvReader::Status status = reader_.Next();
  if (status == CsvReader::Status::Failed) return Fail(reader_.Error(), reader_.Line());
  if (status == CsvReader::Status::End) return Fail("empty input: no header line");
  ReadHeader();
  const std::string missing = FindColumns(request_, reader_, encoding_, columns_);
  if (!missing.empty()) return Fail(missing);

  std::string record;  // one record at a time on its way to the output
  CsvWriter csv(record, reader_.Delimiter(), reader_.CrLf());
  WriteHeader(csv);
  out_.Write(record);

  for (unsigned records = 0;; ++records) {
    if (records % kRecordsPerProgressUpdate == 0) progress.Update(reader_.BytesRead());
    status = reader_.Next();
    if (status == CsvReader::Status::End) break;
    if (status == CsvReader::Status::Failed) return Fail(reader_.Error(), reader_.Line());
    encoding_.Observe(reader_);
    humidity::PressInput in;
    const std::string problem = ReadInputs(in);
    if (!problem.empty() && !request_.skipBad) return Fail(problem, reader_.Line());
    record.clear();
    if (problem.empty())
      WriteResults(csv, in);
    else
      WriteBad(csv, problem);
    out_.Write(record);
    if (out_.Failed()) break;  // Commit says why
  }
  progress.Finish();
  std::string error;
  if (!out_.Commit(error)) {
    Report(diagnostics_, error);
    return kExitFailed;
  }
  if (badRows_ > 0)
    Report(diagnostics_, Records(badRows_) + " not read: written with empty results and the reason in the '" +
                             std::string(kErrorColumn) + "' column");
  if (warnedRows_ > 0)
    Report(diagnostics_, Records(warnedRows_) + " with warnings (see the '" + std::string(kWarningColumn) + "' column)");
  return kExitDone;
}

}  // namespace

int ConvertFile(const Request& request, std::FILE* diagnostics) {
  const HumidityRequest& h = request.humidity;
  const bool standardInput = *h.input == "-";
  const std::string name = standardInput ? "standard input" : *h.input;
  const int fd = standardInput ? STDIN_FILENO : open(h.input->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Report(diagnostics, "cannot open " + Quote(name) + ": " + std::strerror(errno));
    return kExitFailed;
  }
  std::uint64_t size = 0;
  const bool showProgress = WantProgress(fd, standardInput, size);
  ProgressBar progress(diagnostics, size, showProgress);

  DescriptorSource source(fd);
  CsvReader reader(source);
  OutputFile out;
  std::string error;
  int code = kExitFailed;
  if (!out.Open(request.output, error)) {
    Report(diagnostics, error);
  } else {
    code = Converter(h, reader, out, diagnostics, name).Run(progress);
  }
  if (!standardInput) close(fd);
  return code;
}

}  // namespace cli
