#include "cli/csv_writer.h"

namespace cli {

bool CsvWriter::NeedsQuotes(std::string_view text, char delimiter) {
  for (char c : text)
    if (c == delimiter || c == '"' || c == '\n' || c == '\r') return true;
  return false;
}

void CsvWriter::Field(std::string_view text) {
  if (fields_ > 0) out_ += delimiter_;
  ++fields_;
  onlyEmpty_ = fields_ == 1 && text.empty();
  // At the very start a field must not read back as a byte-order mark.
  const bool markLike = atStart_ && fields_ == 1 && text.starts_with("\xEF\xBB\xBF");
  if (!markLike && !NeedsQuotes(text, delimiter_)) {
    out_.append(text);
    return;
  }
  out_ += '"';
  for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos; text.remove_prefix(quote + 1)) {
    out_.append(text.substr(0, quote + 1));
    out_ += '"';
  }
  out_.append(text);
  out_ += '"';
}

void CsvWriter::EndRecord() {
  // A record of one empty field would read back as a blank line.
  if (onlyEmpty_) out_.append("\"\"");
  if (crLf_) out_ += '\r';
  out_ += '\n';
  fields_ = 0;
  onlyEmpty_ = false;
  atStart_ = false;
}

}  // namespace cli
