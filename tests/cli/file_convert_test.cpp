// Converting a CSV file: the dialects read and written back, the encodings,
// the strict cells with and without --skip-bad, and the promise that an
// output file is whole or absent.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/file_convert.h"
#include "run_convert.h"
#include "values/gbk.h"

namespace cli {
namespace {

// The column names after the input columns: the published output format.
const std::string kResultsHeader =
    "standard_relative_humidity,standard_dew_point,standard_volume_ratio,standard_absolute_humidity,"
    "standard_absolute_humidity_mg,standard_mixing_ratio,standard_saturation_pressure,standard_vapour_pressure,"
    "working_relative_humidity,working_dew_point,working_volume_ratio,working_absolute_humidity,"
    "working_absolute_humidity_mg,working_mixing_ratio,working_saturation_pressure,working_vapour_pressure,warning";
// The window's first press: 10 ℃ td at 20 ℃, 0.3 MPa let down.
const std::string kFirstPress =
    "52.5197,10.00,12280.0,9.105,9105.3,7.6382,2340.417,1229.181,13.1299,-8.10,766.3,2.276,2276.3,1.8921,2340.417,307.295";
// 10 ℃ td at 20 ℃, 300000 Pa let down: 101325 Pa added, not 0.1 MPa.
const std::string k300000Pa =
    "52.5197,10.00,12280.0,9.105,9105.3,7.6382,2340.417,1229.181,13.2600,-7.99,773.9,2.299,2298.9,1.9109,2340.417,310.339";
// Fifteen commas separate the sixteen empty result cells of a record that was not read; the
// expected lines add the empty warning cell after them.
const std::string kNoResults = ",,,,,,,,,,,,,,,";

// Replaces every comma, including any inside a cell, so it suits only expected text whose cells
// hold no commas. The semicolon and tab cases build their expected output from the comma form this
// way.
std::string WithDelimiter(std::string text, char delimiter) {
  for (char& c : text)
    if (c == ',') c = delimiter;
  return text;
}

// The result of one in-process conversion, copied out before the temporary folder is removed.
struct Conversion {
  int exitCode;
  std::string output;       // "<missing>" when no file was left
  std::string diagnostics;  // what the user reads on standard error
  // The names left in the temporary folder after the run, so a test can check that no temporary
  // file remains.
  std::vector<std::string> files;
};

// Converts `input` (written as in.csv) to out.csv with the default options
// for a "td" and a "t" column, plus `extra` (which may name other columns).
Conversion Convert(const std::string& input, std::vector<std::string> extra = {}) {
  // The folder exists only for this call, so everything a test checks is copied into the returned
  // Conversion.
  const clitest::TempDir dir;
  std::vector<std::string> args = {"humidity", "--input", dir.Write("in.csv", input), "--output", dir.Path("out.csv"),
                                   "--measure", "td"};
  bool columnsGiven = false;
  // Any --measure-column in `extra` means the caller names the columns, so the default td and t
  // column options are left out rather than given twice.
  for (const std::string& e : extra) columnsGiven |= e == "--measure-column";
  if (!columnsGiven) args.insert(args.end(), {"--measure-column", "td", "--temperature-column", "t"});
  // The extra options come after the defaults, so flags such as --skip-bad or --encoding are
  // simply appended.
  args.insert(args.end(), extra.begin(), extra.end());
  // The views point into `args`, which stays alive for the rest of the call.
  const std::vector<std::string_view> views(args.begin(), args.end());
  const ParsedArguments parsed = ParseArguments(views);
  EXPECT_TRUE(parsed.request) << parsed.error;
  // EXPECT_TRUE has already reported the parse error; -1 and empty fields make the caller's own
  // checks fail without running a conversion.
  if (!parsed.request) return {-1, "", "", {}};

  char* text = nullptr;
  std::size_t size = 0;
  // open_memstream collects what ConvertFile writes as diagnostics in a growing buffer; `text` and
  // `size` hold the final bytes only after the stream is closed, so the string is built after
  // fclose.
  std::FILE* diagnostics = open_memstream(&text, &size);
  const int code = ConvertFile(*parsed.request, diagnostics);
  std::fclose(diagnostics);
  // `size` bounds the diagnostics text rather than a terminator.
  Conversion c{code, clitest::ReadFile(dir.Path("out.csv")), std::string(text, size), {}};
  // The memstream buffer comes from the C library and is released with free.
  std::free(text);
  for (const std::string& f : dir.Files()) c.files.push_back(f);
  return c;
}

// One input file, its extra options and the exact bytes expected in out.csv.
struct FileCase {
  const char* name;
  std::string input;
  std::vector<std::string> extra;
  std::string output;
};

// Each expected record ends with ",\n": the empty warning cell after the sixteen results. The
// input's delimiter and line end are written back, quotes stay only on fields that need them ("10"
// loses them, " 20 " keeps its spaces), and 3 bar gives the same results as the 0.3 MPa first
// press.
const FileCase kGoodFiles[] = {
    {"comma, LF", "sample,td,t\n1,10,20\n", {}, "sample,td,t," + kResultsHeader + "\n1,10,20," + kFirstPress + ",\n"},
    {"semicolon, CR LF", "sample;td;t\r\n1;10;20\r\n", {},
     WithDelimiter("sample,td,t," + kResultsHeader + "\r\n1,10,20," + kFirstPress + ",\r\n", ';')},
    {"tab", "sample\ttd\tt\n1\t10\t20\n", {},
     WithDelimiter("sample,td,t," + kResultsHeader + "\n1,10,20," + kFirstPress + ",\n", '\t')},
    {"byte-order mark kept", "\xEF\xBB\xBFtd,t\n10,20\n", {}, "\xEF\xBB\xBFtd,t," + kResultsHeader + "\n10,20," + kFirstPress + ",\n"},
    {"no final line end, blank lines dropped", "td,t\n\n10,20", {}, "td,t," + kResultsHeader + "\n10,20," + kFirstPress + ",\n"},
    {"quoted fields read and written back quoted",
     "\"a,b\",td,t\n\"say \"\"hi\"\"\",\"10\",\" 20 \"\n", {},
     "\"a,b\",td,t," + kResultsHeader + "\n\"say \"\"hi\"\"\",10, 20 ," + kFirstPress + ",\n"},
    {"a quoted field over two lines", "note,td,t\n\"two\nlines\",10,20\n", {},
     "note,td,t," + kResultsHeader + "\n\"two\nlines\",10,20," + kFirstPress + ",\n"},
    {"full-width digits kept as typed", "td,t\n１０,２０\n", {}, "td,t," + kResultsHeader + "\n１０,２０," + kFirstPress + ",\n"},
    {"header names matched with blanks around", " td , t \n10,20\n", {}, " td , t ," + kResultsHeader + "\n10,20," + kFirstPress + ",\n"},
    {"header only", "td,t\n", {}, "td,t," + kResultsHeader + "\n"},
    {"pressure and unit columns", "td,t,p,u\n10,20,3,bar\n10,20,300000, Pa\n",
     {"--measure-column", "td", "--temperature-column", "t", "--pressure-column", "p", "--unit-column", "u"},
     "td,t,p,u," + kResultsHeader + "\n10,20,3,bar," + kFirstPress + ",\n10,20,300000, Pa," + k300000Pa + ",\n"},
    {"fixed temperature and pressure", "td\n10\n",
     {"--measure-column", "td", "--temperature", "20", "--pressure", "300000", "--unit", "Pa"},
     "td," + kResultsHeader + "\n10," + k300000Pa + ",\n"},
    {"a warning", "td,t\n10,20\n10,250\n", {},
     "td,t," + kResultsHeader + "\n10,20," + kFirstPress +
         ",\n10,250,0.0286,10.00,12280.0,5.102,5102.3,7.6382,4303604.827,1229.181,0.0071,-8.10,766.3,1.276,1275.6,1.8921,"
         "4303604.827,307.295,temperature outside -100 to +200 degC\n"},
};

TEST(FileConversion, GoodFiles) {
  for (const FileCase& c : kGoodFiles) {
    const Conversion r = Convert(c.input, c.extra);
    EXPECT_EQ(r.exitCode, 0) << c.name << ": " << r.diagnostics;
    EXPECT_EQ(r.output, c.output) << c.name;
    EXPECT_EQ(r.files, (std::vector<std::string>{"in.csv", "out.csv"})) << c.name << ": no temporary file is left";
  }
}

// Only warned records are counted: a clean file writes nothing to standard error, while
// temperatures 250 and -150 give one summary line with the count 2.
TEST(FileConversion, CountsOfWarnedRecordsOnStandardError) {
  EXPECT_EQ(Convert("td,t\n10,20\n").diagnostics, "");
  EXPECT_EQ(Convert("td,t\n10,250\n10,-150\n").diagnostics,
            "rorimet-convert: 2 records with warnings (see the 'warning' column)\n");
}

// A GBK file, as Chinese spreadsheet programs save it: column names and
// full-width digits in GBK, found without --encoding, and the output in GBK.
TEST(FileConversion, GbkFile) {
  const std::string utf8 = "样品,露点,温度\n甲,１０,20\n";
  // Run twice, once relying on detection and once with --encoding gbk; both must give the same GBK
  // output.
  for (const std::vector<std::string>& encoding : {std::vector<std::string>{}, {"--encoding", "gbk"}}) {
    // The column names are given in UTF-8 on the command line even though the file is in GBK.
    std::vector<std::string> extra = {"--measure-column", "露点", "--temperature-column", "温度"};
    extra.insert(extra.end(), encoding.begin(), encoding.end());
    const Conversion r = Convert(values::Utf8ToGbk(utf8), extra);
    ASSERT_EQ(r.exitCode, 0) << r.diagnostics;
    EXPECT_EQ(r.output, values::Utf8ToGbk("样品,露点,温度," + kResultsHeader + "\n甲,１０,20," + kFirstPress + ",\n"));
  }
  // Told it is UTF-8, the same bytes are refused at the first name, shown
  // byte by byte.
  const Conversion wrong = Convert(values::Utf8ToGbk(utf8),
                                   {"--measure-column", "露点", "--temperature-column", "温度", "--encoding", "utf-8"});
  // Exit code 2 is what every refused input gives.
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_NE(wrong.diagnostics.find(R"(header column 1: '\xd1\xf9Ʒ' is not valid UTF-8)"), std::string::npos)
      << wrong.diagnostics;
}

// The header is ASCII; the first GBK bytes come later and decide then.
TEST(FileConversion, GbkFoundBelowAnAsciiHeader) {
  // The first two lines are plain ASCII, so only the third line decides the encoding; the expected
  // output keeps the ASCII lines unchanged and writes the full-width cells back in GBK.
  const Conversion r = Convert("td,t\n10,20\n" + values::Utf8ToGbk("１０,２０\n"));
  ASSERT_EQ(r.exitCode, 0) << r.diagnostics;
  EXPECT_EQ(r.output, "td,t," + kResultsHeader + "\n10,20," + kFirstPress + ",\n" + values::Utf8ToGbk("１０,２０,") +
                          kFirstPress + ",\n");
}

struct FailCase {
  const char* name;
  std::string input;
  std::vector<std::string> extra;
  std::string diagnostics;  // after "rorimet-convert: <in.csv>"
};

const FailCase kFailures[] = {
    {"empty file", "", {}, ": empty input: no header line\n"},
    {"missing column", "a,b\n1,2\n", {}, ": no column 'td' in the header (it has 'a', 'b')\n"},
    {"column named twice", "td,td,t\n1,2,3\n", {}, ": column 'td' appears more than once in the header\n"},
    {"letters after digits", "td,t\n10,20\n12abc,20\n", {}, ":3: column 'td': '12abc' is not a number\n"},
    {"an empty cell is not 0", "td,t\n,20\n", {}, ":2: column 'td': '' is not a number\n"},
    {"bad temperature", "td,t\n10,warm\n", {}, ":2: column 't': 'warm' is not a number\n"},
    {"bad GBK cell named in UTF-8", values::Utf8ToGbk("td,t\n10,二十\n"), {"--encoding", "gbk"},
     ":2: column 't': '二十' is not a number\n"},
    {"unit not in the list", "td,t,u\n10,20,psi\n", {"--unit-column", "u"},
     ":2: column 'u': 'psi' is not one of MPa, bar, mbar or Pa\n"},
    {"a field too few", "td,t,x\n10,20\n", {}, ":2: 2 fields where the header has 3\n"},
    {"a field too many, its text kept", "td,t\n10,20,5,\"six\"\n", {},
     ":2: 4 fields where the header has 2; the extra: '5', 'six'\n"},
    {"line counted across a quoted line break", "n,td,t\n\"a\nb\",10,20\n\"c\",x,20\n", {}, ":4: column 'td': 'x' is not a number\n"},
    {"quote left open", "td,t\n10,\"20\n", {}, ":2: a quoted field is not closed before the end of the input\n"},
};

TEST(FileConversion, ErrorsLeaveNoOutput) {
  for (const FailCase& c : kFailures) {
    const Conversion r = Convert(c.input, c.extra);
    EXPECT_EQ(r.exitCode, 2) << c.name;
    const std::string prefix = "rorimet-convert: ";
    ASSERT_EQ(r.diagnostics.substr(0, prefix.size()), prefix) << c.name;
    // The path is located by its file name because the folder differs on each run; 6 is the length
    // of "in.csv", so the comparison starts right after it.
    const std::size_t at = r.diagnostics.find("in.csv");
    ASSERT_NE(at, std::string::npos) << c.name << ": " << r.diagnostics;
    EXPECT_EQ(r.diagnostics.substr(at + 6), c.diagnostics) << c.name;
    // Only the input remains: no output file, not even an empty one, and no temporary file.
    EXPECT_EQ(r.files, std::vector<std::string>{"in.csv"}) << c.name << ": neither the output nor a temporary file";
  }
}

// A failed run must leave an existing out.csv byte for byte as it was, even when the bad record
// comes after much output.
TEST(FileConversion, AnErrorLeavesAnEarlierOutputAsItWas) {
  const clitest::TempDir dir;
  const std::string out = dir.Write("out.csv", "the previous result\n");
  // Enough good records to fill several write buffers before the bad one.
  std::string input = "td,t\n";
  for (int i = 0; i < 5000; ++i) input += "10,20\n";
  input += "10,x\n";
  // This runs through clitest::RunConvert rather than calling ConvertFile in process.
  const clitest::Run run = clitest::RunConvert({"humidity", "--input", dir.Write("in.csv", input), "--output", out,
                                                "--measure", "td", "--measure-column", "td", "--temperature-column", "t"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "rorimet-convert: " + dir.Path("in.csv") + ":5002: column 't': 'x' is not a number\n");
  EXPECT_EQ(clitest::ReadFile(out), "the previous result\n");
  // No temporary file is left beside out.csv either.
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"in.csv", "out.csv"}));
}

// With --skip-bad an "error" column follows "warning". Good records get an empty error cell. A bad
// record keeps its input cells, gets empty results and an empty warning, and carries the message
// without its line prefix. Record 3 has two fields, so its missing t cell is written empty, giving
// "3,10,,".
TEST(FileConversion, SkipBadWritesTheReasonAndGoesOn) {
  const Conversion r = Convert("n,td,t\n1,10,20\n2,12abc,20\n3,10\n4,10,20\n", {"--skip-bad"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.output, "n,td,t," + kResultsHeader + ",error\n" +
                          "1,10,20," + kFirstPress + ",,\n" +
                          "2,12abc,20," + kNoResults + ",,column 'td': '12abc' is not a number\n" +
                          "3,10,," + kNoResults + ",,2 fields where the header has 3\n" +
                          "4,10,20," + kFirstPress + ",,\n");
  // The run still succeeds with exit code 0, and the two skipped records are summed on standard
  // error.
  EXPECT_EQ(r.diagnostics,
            "rorimet-convert: 2 records not read: written with empty results and the reason in the 'error' column\n");
}

// A missing input gives exit code 2 and the system's reason on standard error, and nothing is
// written to standard output.
TEST(FileConversion, MissingInputFile) {
  const clitest::TempDir dir;
  const clitest::Run run = clitest::RunConvert({"humidity", "--input", dir.Path("nothing.csv"), "--measure", "td",
                                                "--measure-column", "td", "--temperature-column", "t"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "rorimet-convert: cannot open '" + dir.Path("nothing.csv") + "': No such file or directory\n");
  EXPECT_EQ(run.out, "");
}

// "--input -" reads standard input, and with no --output the result goes to standard output;
// --temperature 20 stands in place of a temperature column.
TEST(FileConversion, StandardInputToStandardOutput) {
  const clitest::Run run = clitest::RunConvert(
      {"humidity", "--input", "-", "--measure", "td", "--measure-column", "td", "--temperature", "20"}, "td\n10\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "td," + kResultsHeader + "\n10," + kFirstPress + ",\n");
  EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace cli
