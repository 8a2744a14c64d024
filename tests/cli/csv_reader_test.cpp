// The streaming CSV reader: records, quoting, line ends, the byte-order mark,
// delimiter detection and broken input, each fed whole and in small pieces so
// that every buffer boundary is crossed.

#include <gtest/gtest.h>

#include <string>

#include "cli/byte_source.h"
#include "cli/csv_reader.h"

namespace cli {
namespace {

// Every record as "line:[field][field]…", records separated by spaces, then
// " | " and the dialect; or "error at line N: …".
std::string ReadAll(const std::string& bytes, std::size_t piece, char delimiter = 0) {
  // The source hands the bytes to the reader in chunks of `piece` bytes, so a field, a quote or a
  // line end can be split at any offset.
  MemorySource source(bytes, piece);
  // A delimiter of 0 makes the reader detect it from the header. A nonzero delimiter is used as
  // given (see GivenDelimiterIsKept).
  CsvReader reader(source, delimiter);
  std::string out;
  // The loop reads until End or Failed. On Failed the records gathered so far are dropped, and
  // only the line and message are returned, so error rows compare the error alone.
  for (;;) {
    const CsvReader::Status s = reader.Next();
    if (s == CsvReader::Status::Failed) return "error at line " + std::to_string(reader.Line()) + ": " + reader.Error();
    if (s == CsvReader::Status::End) break;
    if (!out.empty()) out += ' ';
    out += std::to_string(reader.Line()) + ":";
    for (std::size_t i = 0; i < reader.FieldCount(); ++i) out += "[" + std::string(reader.Field(i)) + "]";
  }
  // The dialect is appended even when no record was read, so empty input yields " | delimiter ,"
  // with its leading space.
  out += " | delimiter ";
  out += reader.Delimiter() == '\t' ? std::string("tab") : std::string(1, reader.Delimiter());
  if (reader.ByteOrderMark()) out += ", BOM";
  if (reader.CrLf()) out += ", CRLF";
  return out;
}

// Pieces of 1, 2, 3 and 7 bytes split the three-byte BOM and CR LF at every offset. SIZE_MAX feeds
// the whole input in one read.
constexpr std::size_t kPieces[] = {1, 2, 3, 7, SIZE_MAX};

struct ReadCase {
  const char* name;
  std::string bytes;
  std::string records;
};

// In detection, only delimiters in the header and outside quotes are counted. The most frequent
// one wins, so "a;b;c,d" gives ';', and a tie goes to the comma. Blank lines are skipped but still
// counted. CrLf is reported only for CR LF, not for a lone CR.
const ReadCase kCases[] = {
    {"comma, LF", "a,b\n1,2\n", "1:[a][b] 2:[1][2] | delimiter ,"},
    {"no final line end", "a,b\n1,2", "1:[a][b] 2:[1][2] | delimiter ,"},
    {"semicolon found from the header", "a;b\n1,5;2\n", "1:[a][b] 2:[1,5][2] | delimiter ;"},
    {"tab found from the header", "a\tb c\n1\t2\n", "1:[a][b c] 2:[1][2] | delimiter tab"},
    {"the most frequent wins", "a;b;c,d\n", "1:[a][b][c,d] | delimiter ;"},
    {"a tie goes to the comma", "a,b;c\n", "1:[a][b;c] | delimiter ,"},
    {"one column", "value\n1\n", "1:[value] 2:[1] | delimiter ,"},
    {"delimiters inside quotes are not counted", "\"a;b;c\",d\n", "1:[a;b;c][d] | delimiter ,"},
    {"a quote inside a field opens nothing", "a\"b;c\nd;\"e,f,g\"\n", "1:[a\"b][c] 2:[d][e,f,g] | delimiter ;"},
    {"blank lines before the header", "\n\r\na;b\n", "3:[a][b] | delimiter ;"},
    {"CR LF", "a,b\r\n1,2\r\n", "1:[a][b] 2:[1][2] | delimiter ,, CRLF"},
    {"lone CR", "a,b\r1,2\r", "1:[a][b] 2:[1][2] | delimiter ,"},
    {"byte-order mark", "\xEF\xBB\xBF" "a,b\n1,2\n", "1:[a][b] 2:[1][2] | delimiter ,, BOM"},
    {"byte-order mark only", "\xEF\xBB\xBF", " | delimiter ,, BOM"},
    {"empty input", "", " | delimiter ,"},
    {"blank lines are skipped", "a\n\n\r\n1\n\n", "1:[a] 4:[1] | delimiter ,"},
    {"empty fields", ",\n,,\n", "1:[][] 2:[][][] | delimiter ,"},
    {"quoted fields", "\"a\",\"b c\"\n", "1:[a][b c] | delimiter ,"},
    {"doubled quotes", "\"say \"\"hi\"\"\",x\n", "1:[say \"hi\"][x] | delimiter ,"},
    {"a quoted empty field is a record", "\"\"\n", "1:[] | delimiter ,"},
    {"delimiter inside quotes", "a,b\n\"1,5\",2\n", "1:[a][b] 2:[1,5][2] | delimiter ,"},
    {"line breaks inside quotes count as lines", "a,b\n\"x\ny\r\nz\",2\n3,4\n",
     "1:[a][b] 2:[x\ny\r\nz][2] 5:[3][4] | delimiter ,"},
    {"quote inside an unquoted field is a character", "a\"b,c\n", "1:[a\"b][c] | delimiter ,"},
    {"quoted field last without a line end", "a,\"b\"", "1:[a][b] | delimiter ,"},
    {"UTF-8 and GBK bytes pass untouched", "露点,\xC2\xB6\n\xB6\xD6,1\n", "1:[露点][\xC2\xB6] 2:[\xB6\xD6][1] | delimiter ,"},
};

// Every row is tried with every piece size, and the result must not depend on where the input was
// cut.
TEST(CsvReader, Table) {
  for (const ReadCase& c : kCases)
    for (std::size_t piece : kPieces) EXPECT_EQ(ReadAll(c.bytes, piece), c.records) << c.name << ", pieces of " << piece;
}

// With ',' given, the reader splits on commas only, so "a;b" stays one field.
TEST(CsvReader, GivenDelimiterIsKept) {
  EXPECT_EQ(ReadAll("a;b,c\n", SIZE_MAX, ','), "1:[a;b][c] | delimiter ,");
}

// Errors carry the line where the broken record starts and a one-based field number.
TEST(CsvReader, BrokenInput) {
  const ReadCase cases[] = {
      {"quote open at the end", "a,b\n1,\"2\n3\n", "error at line 2: a quoted field is not closed before the end of the input"},
      {"text after the closing quote", "a,b\n1,\"2\"x\n", "error at line 2: text after the closing quote of field 2"},
      {"text after a quote in the header", "\"a\"b\n", "error at line 1: text after the closing quote of field 1"},
  };
  for (const ReadCase& c : cases)
    for (std::size_t piece : kPieces) EXPECT_EQ(ReadAll(c.bytes, piece), c.records) << c.name << ", pieces of " << piece;
}

// Records and fields longer than the 64 KiB buffer are read whole.
TEST(CsvReader, RecordsLongerThanTheBuffer) {
  // Each field is three buffers and 17 bytes long. The second field is quoted and ends in a
  // doubled quote, so the escape sits far beyond the first buffer. It is fed in 5000-byte chunks.
  const std::string big(3 * CsvReader::kBufferSize + 17, 'x');
  const std::string bytes = "h1,h2\n" + big + ",\"" + big + "\"\"\"\nend,1\n";
  MemorySource source(bytes, 5000);
  CsvReader reader(source);
  ASSERT_EQ(reader.Next(), CsvReader::Status::Record);
  ASSERT_EQ(reader.Next(), CsvReader::Status::Record);
  ASSERT_EQ(reader.FieldCount(), 2u);
  EXPECT_EQ(reader.Field(0), big);
  EXPECT_EQ(reader.Field(1), big + "\"");
  ASSERT_EQ(reader.Next(), CsvReader::Status::Record);
  EXPECT_EQ(reader.Line(), 3u);
  EXPECT_EQ(reader.Field(0), "end");
  EXPECT_EQ(reader.Next(), CsvReader::Status::End);
}

// A quote left open does not make the reader hold the whole input.
TEST(CsvReader, RecordSizeIsBounded) {
  // The header "a" reads normally. Then a quote opens and more than kMaxRecordBytes bytes follow
  // without a close, so the second record must fail on its size.
  const std::string bytes = "a\n\"" + std::string(CsvReader::kMaxRecordBytes + 10, 'x');
  MemorySource source(bytes);
  CsvReader reader(source);
  ASSERT_EQ(reader.Next(), CsvReader::Status::Record);
  EXPECT_EQ(reader.Next(), CsvReader::Status::Failed);
  EXPECT_EQ(reader.Error(), "a record longer than 16 MiB (is a quote left open?)");
  EXPECT_EQ(reader.Line(), 2u);
}

// The first Read gives "a,b\n1,", and later reads return 0 while Error() is non-empty. The reader
// must treat that as a failure rather than as the end of input.
class FailingSource : public ByteSource {
 public:
  std::size_t Read(char* buffer, std::size_t size) override {
    if (given_) return 0;
    given_ = true;
    const std::string_view header = "a,b\n1,";
    header.copy(buffer, std::min(size, header.size()));
    return header.size();
  }
  std::string Error() const override { return given_ ? "Input/output error" : ""; }

 private:
  bool given_ = false;
};

// The unfinished record "1," is not returned as [1][]. Instead, Next fails with "cannot read: "
// prefixed to the source's message.
TEST(CsvReader, ReadFailureIsAnErrorNotTheEnd) {
  FailingSource source;
  CsvReader reader(source);
  ASSERT_EQ(reader.Next(), CsvReader::Status::Record);
  EXPECT_EQ(reader.Next(), CsvReader::Status::Failed);
  EXPECT_EQ(reader.Error(), "cannot read: Input/output error");
}

}  // namespace
}  // namespace cli
