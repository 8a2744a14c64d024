#pragma once
// A streaming CSV reader: one record at a time through a fixed 64 KiB
// buffer, so memory stays flat whatever the size of the input (a record is
// held whole, up to kMaxRecordBytes).
//
// The format: fields separated by one delimiter byte (',' ';' or tab, found
// from the header line when not given); records end at LF, CR LF or a lone
// CR; a leading UTF-8 byte-order mark is dropped. A field that starts with
// '"' is quoted: it runs to the next lone '"', a doubled "" stands for one
// '"', and delimiters and line breaks inside it belong to the field. After
// the closing quote only a delimiter or the end of the record may follow. A
// '"' inside an unquoted field is an ordinary character. A line with nothing
// on it is skipped. The bytes are not decoded: every byte the format uses is
// ASCII, and neither UTF-8 nor GBK puts ASCII bytes inside a character.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/byte_source.h"

namespace cli {

class CsvReader {
 public:
  static constexpr std::size_t kBufferSize = 1 << 16;
  static constexpr std::size_t kMaxRecordBytes = 1 << 24;
  /// The delimiters the reader looks for in the header line, in order of
  /// preference when they are equally frequent; ',' when none is there.
  static constexpr std::string_view kDelimiters = ",;\t";

  /// `delimiter` 0: found from the header line.
  explicit CsvReader(ByteSource& source, char delimiter = 0);

  enum class Status { Record, End, Failed };
  /// Reads the next record. After Failed, Error() says why and Line() where.
  Status Next();

  std::size_t FieldCount() const { return ends_.size(); }
  /// The field's text, quotes removed; valid until the next call of Next.
  std::string_view Field(std::size_t index) const;
  /// The line the current record starts on (the header is line 1).
  std::uint64_t Line() const { return recordLine_; }
  const std::string& Error() const { return error_; }

  /// The delimiter in use (known after the first Next).
  char Delimiter() const { return delimiter_; }
  /// Whether the input began with a UTF-8 byte-order mark.
  bool ByteOrderMark() const { return byteOrderMark_; }
  /// Whether the first line ended with CR LF.
  bool CrLf() const { return crLf_; }
  /// Bytes taken from the source so far.
  std::uint64_t BytesRead() const { return bytesRead_; }
  /// The bytes read but not yet parsed (evidence for the encoding).
  std::string_view Unread() const { return {buffer_.get() + pos_, end_ - pos_}; }

 private:
  enum class State { FieldStart, Unquoted, Quoted, QuoteSeen };
  void Start();
  bool AppendMore();
  bool Refill();
  bool CountDelimiters(std::size_t (&counts)[kDelimiters.size()]) const;
  void EndLine();
  void CountLineBreaks(const char* begin, const char* end);
  Status ParseRecord();
  Status Fail(std::string message);

  ByteSource& source_;
  char delimiter_;
  std::unique_ptr<char[]> buffer_;
  std::size_t pos_ = 0, end_ = 0;
  bool started_ = false, byteOrderMark_ = false, crLf_ = false, lineEndSeen_ = false;
  bool quotedCr_ = false;  // the last byte of a quoted field so far was CR
  std::uint64_t line_ = 1, recordLine_ = 1, bytesRead_ = 0;
  std::string text_;
  std::vector<std::size_t> ends_;
  std::string error_;
};

}  // namespace cli
