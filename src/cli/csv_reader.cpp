#include "cli/csv_reader.h"

#include <algorithm>
#include <cstring>

namespace cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

}  // namespace

CsvReader::CsvReader(ByteSource& source, char delimiter)
    : source_(source), delimiter_(delimiter), buffer_(new char[kBufferSize]) {}

std::string_view CsvReader::Field(std::size_t index) const {
  const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
  return std::string_view(text_).substr(begin, ends_[index] - begin);
}

// Moves the unread bytes to the front and reads more after them; false when
// nothing was added (the end, a failure, or a full buffer).
bool CsvReader::AppendMore() {
  std::memmove(buffer_.get(), buffer_.get() + pos_, end_ - pos_);
  end_ -= pos_;
  pos_ = 0;
  if (end_ == kBufferSize) return false;
  const std::size_t n = source_.Read(buffer_.get() + end_, kBufferSize - end_);
  end_ += n;
  bytesRead_ += n;
  return n > 0;
}

// Called only when every buffered byte has been parsed.
bool CsvReader::Refill() {
  pos_ = end_ = 0;
  return AppendMore();
}

// Counts the possible delimiters in the buffered part of the header line,
// each taken as a field boundary, with quotes opening only at the start of
// a field as when reading; blank lines before it are passed over. Whether
// the line's end was found.
bool CsvReader::CountDelimiters(std::size_t (&counts)[kDelimiters.size()]) const {
  State state = State::FieldStart;
  std::size_t i = pos_;
  while (i < end_ && IsLineEnd(buffer_[i])) ++i;  // blank lines before the header
  for (; i < end_; ++i) {
    const char c = buffer_[i];
    const std::size_t k = kDelimiters.find(c);
    const bool boundary = k != std::string_view::npos && state != State::Quoted;
    if (boundary) ++counts[k];
    if (IsLineEnd(c) && state != State::Quoted) return true;
    switch (state) {
      case State::FieldStart: state = c == '"' ? State::Quoted : boundary ? State::FieldStart : State::Unquoted; break;
      case State::Unquoted: state = boundary ? State::FieldStart : State::Unquoted; break;
      case State::Quoted: state = c == '"' ? State::QuoteSeen : State::Quoted; break;
      case State::QuoteSeen: state = c == '"' ? State::Quoted : boundary ? State::FieldStart : State::Unquoted; break;
    }
  }
  return false;
}

void CsvReader::Start() {
  started_ = true;
  while (end_ - pos_ < kByteOrderMark.size() && AppendMore()) {
  }
  if (Unread().substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    pos_ += kByteOrderMark.size();
    byteOrderMark_ = true;
  }
  if (delimiter_ != 0) return;
  // Buffer the header line (as much of it as fits), then take the most
  // frequent delimiter; the first of kDelimiters on a tie, ',' when none.
  std::size_t counts[kDelimiters.size()] = {};
  for (;;) {
    std::fill(std::begin(counts), std::end(counts), 0);
    if (CountDelimiters(counts) || !AppendMore()) break;
  }
  const std::size_t best = std::max_element(std::begin(counts), std::end(counts)) - std::begin(counts);
  delimiter_ = counts[best] > 0 ? kDelimiters[best] : kDelimiters[0];
}

// Takes the line end at pos_: LF, CR LF or a lone CR.
void CsvReader::EndLine() {
  const bool cr = buffer_[pos_++] == '\r';
  bool crLf = false;
  if (cr && (pos_ < end_ || Refill()) && buffer_[pos_] == '\n') {
    ++pos_;
    crLf = true;
  }
  if (!lineEndSeen_) crLf_ = crLf;
  lineEndSeen_ = true;
  ++line_;
}

// Line breaks inside a quoted field count as the record's own do: LF, CR
// LF and a lone CR are one each, also when a read splits CR from LF.
void CsvReader::CountLineBreaks(const char* begin, const char* end) {
  for (const char* p = begin; p < end; ++p) {
    if (*p == '\n') {
      line_ += quotedCr_ ? 0 : 1;
      quotedCr_ = false;
    } else {
      line_ += *p == '\r';
      quotedCr_ = *p == '\r';
    }
  }
}

CsvReader::Status CsvReader::Fail(std::string message) {
  error_ = std::move(message);
  return Status::Failed;
}

CsvReader::Status CsvReader::Next() {
  if (!started_) Start();
  if (!error_.empty()) return Status::Failed;
  return ParseRecord();
}

CsvReader::Status CsvReader::ParseRecord() {
  text_.clear();
  ends_.clear();
  recordLine_ = line_;
  State state = State::FieldStart;
  for (;;) {
    if (pos_ == end_ && !Refill()) {
      const std::string failure = source_.Error();
      if (!failure.empty()) return Fail("cannot read: " + failure);
      if (state == State::Quoted) return Fail("a quoted field is not closed before the end of the input");
      if (state == State::FieldStart && ends_.empty()) return Status::End;
      ends_.push_back(text_.size());
      return Status::Record;
    }
    const char* p = buffer_.get() + pos_;
    const char* const e = buffer_.get() + end_;
    switch (state) {
      case State::FieldStart:
        if (*p == '"') {
          ++pos_;
          state = State::Quoted;
        } else if (ends_.empty() && IsLineEnd(*p)) {  // a blank line
          EndLine();
          recordLine_ = line_;
        } else {
          state = State::Unquoted;
        }
        break;
      case State::Unquoted: {
        const char* q = p;
        while (q < e && *q != delimiter_ && !IsLineEnd(*q)) ++q;
        text_.append(p, q);
        pos_ += q - p;
        if (q == e) break;
        ends_.push_back(text_.size());
        if (*q != delimiter_) {
          EndLine();
          return Status::Record;
        }
        ++pos_;
        state = State::FieldStart;
        break;
      }
      case State::Quoted: {
        const auto* q = static_cast<const char*>(std::memchr(p, '"', e - p));
        const char* stop = q ? q : e;
        CountLineBreaks(p, stop);
        text_.append(p, stop);
        pos_ += stop - p;
        if (q) {
          ++pos_;
          state = State::QuoteSeen;
          quotedCr_ = false;
        }
        break;
      }
      case State::QuoteSeen:
        if (*p == '"') {
          text_ += '"';
          ++pos_;
          state = State::Quoted;
        } else if (*p == delimiter_ || IsLineEnd(*p)) {
          ends_.push_back(text_.size());
          if (IsLineEnd(*p)) {
            EndLine();
            return Status::Record;
          }
          ++pos_;
          state = State::FieldStart;
        } else {
          return Fail("text after the closing quote of field " + std::to_string(ends_.size() + 1));
        }
        break;
    }
    if (text_.size() + ends_.size() > kMaxRecordBytes) return Fail("a record longer than 16 MiB (is a quote left open?)");
  }
}

}  // namespace cli
