// The CSV reader of rorimet-convert on any bytes. The first byte picks how
// the bytes are handed out (in pieces of 1 to 64 bytes, or whole) and
// whether the delimiter is found or given; the rest is the input. Checks:
// - reading never fails other than with one of its messages, and never
//   runs past its bounds (the sanitizers watch);
// - the records do not depend on how the bytes were split into reads;
// - what the writer makes of the records reads back as the same records;
// - every field goes through the strict number reader in both encodings.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/byte_source.h"
#include "cli/csv_reader.h"
#include "cli/csv_writer.h"
#include "cli/strict_number.h"

namespace {

struct Read {
  std::vector<std::vector<std::string>> records;
  std::vector<std::uint64_t> lines;
  std::string error;
  char delimiter = 0;
};

Read ReadAll(std::string_view bytes, std::size_t piece, char delimiter) {
  cli::MemorySource source(bytes, piece);
  cli::CsvReader reader(source, delimiter);
  Read out;
  for (;;) {
    const cli::CsvReader::Status s = reader.Next();
    if (s == cli::CsvReader::Status::End) break;
    if (s == cli::CsvReader::Status::Failed) {
      out.error = reader.Error();
      if (out.error.empty()) std::abort();
      break;
    }
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < reader.FieldCount(); ++i) fields.emplace_back(reader.Field(i));
    out.records.push_back(std::move(fields));
    out.lines.push_back(reader.Line());
  }
  out.delimiter = reader.Delimiter();
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t control = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t piece = (control & 0x3F) + 1;
  const char given = (control & 0x40) ? ';' : 0;

  const Read whole = ReadAll(bytes, SIZE_MAX, given);
  const Read pieces = ReadAll(bytes, piece, given);
  if (whole.records != pieces.records || whole.lines != pieces.lines || whole.error != pieces.error ||
      whole.delimiter != pieces.delimiter)
    std::abort();

  for (const auto& record : whole.records)
    for (const std::string& field : record) {
      cli::ReadStrictNumber(field, cli::TextEncoding::Utf8);
      cli::ReadStrictNumber(field, cli::TextEncoding::Gbk);
    }

  std::string written;
  cli::CsvWriter writer(written, whole.delimiter, (control & 0x80) != 0);
  for (const auto& record : whole.records) {
    for (const std::string& field : record) writer.Field(field);
    writer.EndRecord();
  }
  const Read again = ReadAll(written, piece, whole.delimiter);
  if (!again.error.empty() || again.records != whole.records) std::abort();
  return 0;
}
