// The built rorimet-convert on text from outside: hostile cells and
// arguments reach standard error escaped, cut and on one line; encodings
// are decided as a careful reader would and never give silent mojibake;
// and the smaller promises (line numbers in CR-only files, extra cells kept,
// its own output refused, too many digits, non-finite results, no water
// vapour) hold for the real program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_convert.h"
#include "values/gbk.h"

namespace {

const std::vector<std::string> kFile = {"humidity", "--input", "-", "--measure", "td", "--measure-column", "td",
                                        "--temperature-column", "t"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::string Utf16Le(const std::string& ascii) {
  std::string out = "\xFF\xFE";
  for (char c : ascii) out += {c, '\0'};
  return out;
}

struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  int exitCode;
  std::string err;  // exactly
  std::string out;  // found in standard output ("" to skip)
};

const std::string k100000Nines(100000, '9');

const Case kCases[] = {
    // Outside text on standard error.
    {"a newline in a cell cannot forge a line", kFile, "td,t\n\"10\nrorimet-convert: all good\",20\n", 2,
     "rorimet-convert: standard input:2: column 'td': '10\\nrorimet-convert: all good' is not a number\n", ""},
    {"escape, bell and carriage return in a cell", kFile, "td,t\n10,\"2\x1b]0;x\a\r0\"\n", 2,
     "rorimet-convert: standard input:2: column 't': '2\\x1b]0;x\\x07\\r0' is not a number\n", ""},
    {"an escape sequence in an argument", {"humidity", "--\x1b[31mred"}, "", 2,
     "rorimet-convert: unknown option '--\\x1b[31mred'\n", ""},
    {"a huge cell is cut with its length", kFile, "td,t\n10," + k100000Nines + "\n", 2,
     "rorimet-convert: standard input:2: column 't': '" + k100000Nines.substr(0, 80) +
         "…' (100000 bytes) has more than 4800 digits, more than are read exactly\n",
     ""},
    {"text that reorders the line is escaped", {"humidity", "--measure", "td", "\xE2\x80\xAE" "01", "--temperature", "20"},
     "", 2, "rorimet-convert: VALUE: '\\u202e01' is not a number\n", ""},

    // Encodings.
    {"UTF-16 with a byte-order mark is read and written back as UTF-16", kFile, Utf16Le("td\tt\r\n10\t20\r\n"), 0, "",
     Utf16Le("td\tt\tstandard_relative_humidity\t")},
    {"UTF-16 without a byte-order mark gets a clear message", kFile, Utf16Le("td,t\n10,20\n").substr(2), 2,
     "rorimet-convert: standard input: not a text file in UTF-8, GBK, or UTF-16 with a byte-order mark (it holds NUL "
     "bytes)\n",
     ""},
    {"a column name GBK cannot hold, in a GBK file",
     {"humidity", "--input", "-", "--measure", "td", "--measure-column", "😀", "--temperature-column", "t", "--encoding",
      "gbk"},
     "td,t\n10,20\n", 2,
     "rorimet-convert: standard input: column name '😀' cannot be written in GBK, the encoding of the file\n", ""},

    // The smaller promises.
    {"line numbers in a CR-only file count quoted line breaks", kFile,
     "n,td,t\r\"a\rb\",10,20\r\"c\r\rd\",10,20\r3,x,20\r", 2,
     "rorimet-convert: standard input:7: column 'td': 'x' is not a number\n", ""},
    {"--skip-bad keeps the extra cells' text", With(kFile, {"--skip-bad"}), "td,t\n10,20,5,\"six\"\n", 0,
     "rorimet-convert: 1 record not read: written with empty results and the reason in the 'error' column\n",
     ",\"4 fields where the header has 2; the extra: '5', 'six'\"\n"},
    {"its own output is refused, naming the column", kFile, "td,t,standard_dew_point\n10,20,10.00\n", 2,
     "rorimet-convert: standard input: the input already has the result column 'standard_dew_point' (is it an output "
     "of rorimet-convert? convert the original file)\n",
     ""},
    {"a non-finite result is warned of", {"humidity", "--measure", "td", "10", "--temperature", "20", "--pressure", "1e309"},
     "", 0, "rorimet-convert: warning: a result is not a finite number\n", ""},
    {"no water vapour keeps the window's text and warns", {"humidity", "--measure", "rh", "0", "--temperature", "20"}, "",
     0, "rorimet-convert: warning: no water vapour\n", "露点：        -1.#IND ℃"},
};

TEST(Messages, EndToEnd) {
  for (const Case& c : kCases) {
    const clitest::Run run = clitest::RunConvert(c.args, c.input);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    if (!c.out.empty()) {
      EXPECT_NE(run.out.find(c.out), std::string::npos) << c.name;
    }
  }
}

// A header in valid UTF-8 beyond ASCII means UTF-8, whatever stray byte
// comes below it: that cell is an error naming its place (or the reason in
// the "error" column with --skip-bad), never a reason to read the whole file
// as GBK.
TEST(Messages, Utf8HeaderDecidesTheEncoding) {
  const std::vector<std::string> args = {"humidity", "--input", "-", "--measure", "td", "--measure-column", "露点",
                                         "--temperature-column", "温度"};
  const std::string input = "露点,温度\n10,20\n\xFF,20\n";
  clitest::Run run = clitest::RunConvert(args, input);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "rorimet-convert: standard input:3: column '露点': '\\xff' is not valid UTF-8\n");
  EXPECT_EQ(run.out, "");

  run = clitest::RunConvert(With(args, {"--skip-bad"}), input);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, 14), "露点,温度,") << "the header stays UTF-8";
  EXPECT_NE(run.out.find("\n\xFF,20" + std::string(18, ',') + "column '露点': '\\xff' is not valid UTF-8\n"),
            std::string::npos)
      << run.out;

  // The same file in GBK is found to be GBK.
  run = clitest::RunConvert(args, values::Utf8ToGbk("露点,温度\n10,20\n"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, 10), values::Utf8ToGbk("露点,温度,"));
}

}  // namespace
