// The CSV writer: quotes only where the reader needs them, and whatever it
// writes reads back as the same fields.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/byte_source.h"
#include "cli/csv_reader.h"
#include "cli/csv_writer.h"

namespace cli {
namespace {

using Fields = std::vector<std::string>;

// The records written with the given dialect.
std::string Written(const std::vector<Fields>& records, char delimiter, bool crLf) {
  std::string out;
  CsvWriter csv(out, delimiter, crLf);
  for (const Fields& record : records) {
    for (const std::string& f : record) csv.Field(f);
    csv.EndRecord();
  }
  return out;
}

TEST(CsvWriter, QuotesOnlyWhatMustBeQuoted) {
  const struct {
    const char* name;
    char delimiter;
    std::string field;
    std::string written;
  } cases[] = {
      {"plain", ',', "52.5197", "52.5197"},
      {"non-finite text", ',', "-1.#IND", "-1.#IND"},
      {"comma", ',', "1,5", "\"1,5\""},
      {"semicolon with a comma delimiter", ',', "a;b", "a;b"},
      {"semicolon with its own delimiter", ';', "a;b", "\"a;b\""},
      {"tab", '\t', "a\tb", "\"a\tb\""},
      {"quote doubled", ',', "say \"hi\"", "\"say \"\"hi\"\"\""},
      {"line feed", ',', "a\nb", "\"a\nb\""},
      {"carriage return", ',', "a\rb", "\"a\rb\""},
      {"Chinese", ',', "露点", "露点"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Written({{c.field, "x"}}, c.delimiter, false), c.written + c.delimiter + "x\n") << c.name;
}

TEST(CsvWriter, LineEndsAndTheLoneEmptyField) {
  EXPECT_EQ(Written({{"a", "b"}, {"1", "2"}}, ',', true), "a,b\r\n1,2\r\n");
  // A record of one empty field must not read back as a blank line.
  EXPECT_EQ(Written({{"a"}, {""}}, ',', false), "a\n\"\"\n");
  // Bytes of a byte-order mark at the very start must not read back as one.
  const std::string mark = "\xEF\xBB\xBF";
  EXPECT_EQ(Written({{mark + "a", mark}, {mark}}, ',', false), "\"" + mark + "a\"," + mark + "\n" + mark + "\n");
}

TEST(CsvWriter, WhatIsWrittenReadsBack) {
  const std::vector<Fields> records = {
      {"name", "note", "value"},
      {"a,b", "say \"hi\"", "1"},
      {"", "two\nlines", "\"\""},
      {"x;y", "tab\there", "\r\n"},
  };
  for (char delimiter : {',', ';', '\t'}) {
    for (bool crLf : {false, true}) {
      const std::string bytes = Written(records, delimiter, crLf);
      MemorySource source(bytes, 3);
      CsvReader reader(source);
      for (const Fields& expected : records) {
        ASSERT_EQ(reader.Next(), CsvReader::Status::Record) << reader.Error();
        Fields read;
        for (std::size_t i = 0; i < reader.FieldCount(); ++i) read.emplace_back(reader.Field(i));
        EXPECT_EQ(read, expected) << "delimiter " << int(delimiter) << (crLf ? ", CR LF" : "");
      }
      EXPECT_EQ(reader.Next(), CsvReader::Status::End);
      EXPECT_EQ(reader.Delimiter(), delimiter);
      EXPECT_EQ(reader.CrLf(), crLf);
    }
  }
}

}  // namespace
}  // namespace cli
