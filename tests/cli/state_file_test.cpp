// state --input: every record a state, through the file machinery of
// humidity --input. The cells equal those of one state typed on the command
// line, and the output is the same on any number of threads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/utf16.h"
#include "run_convert.h"
#include "values/gbk.h"

namespace {

using clitest::RunConvert;

// The data line of `state … --format csv` for one state.
std::string OneStateCells(std::vector<std::string> args) {
  // Prepends the subcommand so that callers pass only the options of one state; the CSV format
  // gives a header line and one data line.
  args.insert(args.begin(), "state");
  args.insert(args.end(), {"--format", "csv"});
  const clitest::Run run = RunConvert(args);
  // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
  // value; a failed run is still recorded, and its standard error is shown.
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The output is the header, a newline, one data line and a final newline.
  const std::size_t header = run.out.find('\n');
  // Skips the header and drops the trailing newline. For example, with "a,b\n1,2\n" (size 8,
  // newline at 3), the substring starts at 4 with length 8-3-2=3, giving "1,2".
  return run.out.substr(header + 1, run.out.size() - header - 2);
}

// Returns only the text before the first newline, that is, the column names of a one-state CSV
// run.
std::string OneStateHeader(std::vector<std::string> args) {
  args.insert(args.begin(), "state");
  args.insert(args.end(), {"--format", "csv"});
  const clitest::Run run = RunConvert(args);
  return run.out.substr(0, run.out.find('\n'));
}

// Each record gives the cells the same state gives on the command line:
// the measure, the temperature and the pressure from columns or options,
// in the units asked for, with --gauge applied to the pressure column.
TEST(StateFile, RecordsGiveTheCellsOfOneState) {
  // Each field is pasted verbatim into both the CSV record and the one-state command line, so both
  // paths parse identical text.
  struct Row {
    const char* t;
    const char* value;
    const char* p;
  };
  // The rows span cold and hot, zero and above 100 % measures, and zero and negative gauge
  // pressures; all four are expected to warn.
  const Row rows[] = {{"68", "50", "7"}, {"14", "101", "0"}, {"-40", "0", "20"}, {"212", "5", "-0.5"}};
  // "site" is a column that is only passed through, and the measure column is named "dp" although
  // it is read with --rh-column: column names are free.
  std::string input = "site,t,dp,p\n";
  for (const Row& r : rows) input += std::string("s,") + r.t + "," + r.value + "," + r.p + "\n";
  // Units, gauge, second pressure and gas are shared by the file run and every single-state run,
  // so each side converts under the same settings.
  const std::vector<std::string> common = {"--temperature-unit", "F", "--pressure-unit", "bar", "--gauge",
                                           "--to-pressure", "0", "--gas", "nitrogen"};
  std::vector<std::string> args = {"state", "--input", "-", "--temperature-column", "t", "--rh-column", "dp",
                                   "--pressure-column", "p"};
  args.insert(args.end(), common.begin(), common.end());
  // "-" makes the input standard input, which RunConvert fills with the CSV text.
  const clitest::Run run = RunConvert(args, input);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> header = common;
  // The header of the one-state run is built with the same common options, so that its computed
  // columns match those the file run appends.
  header.insert(header.end(), {"--temperature", "1", "--rh", "1"});
  std::string expected = "site,t,dp,p," + OneStateHeader(header) + "\n";
  for (const Row& r : rows) {
    // The pressure is passed as --pressure here while --gauge comes from common, so the gauge
    // offset is applied exactly as for the pressure column.
    std::vector<std::string> one = {"--temperature", r.t, "--rh", r.value, "--pressure", r.p};
    one.insert(one.end(), common.begin(), common.end());
    // Every output record repeats its input fields unchanged, then appends the computed cells.
    expected += std::string("s,") + r.t + "," + r.value + "," + r.p + "," + OneStateCells(one) + "\n";
  }
  // Byte-for-byte comparison of the whole output, header included.
  EXPECT_EQ(run.out, expected);
  // All warned records are reported in one summary line rather than one message per record.
  EXPECT_EQ(run.err, "rorimet-convert: 4 records with warnings (see the 'warning' column)\n");
}

// The measure may be fixed and the temperature a column, and the other way
// round; without a pressure the state is at 101325 Pa.
TEST(StateFile, InputsFromOptionsOrColumns) {
  // The measure comes from an option and the temperature from a column; no pressure is given
  // either here or in the reference run, so both use the same default.
  const clitest::Run fixedMeasure =
      RunConvert({"state", "--input", "-", "--temperature-column", "t", "--ppmv", "5000"}, "t\n20\n");
  ASSERT_EQ(fixedMeasure.exitCode, 0) << fixedMeasure.err;
  // Drops the header line and compares the single record: the echoed "20" followed by the cells.
  EXPECT_EQ(fixedMeasure.out.substr(fixedMeasure.out.find('\n') + 1),
            "20," + OneStateCells({"--temperature", "20", "--ppmv", "5000"}) + "\n");
  // The other way round: the temperature is fixed, the frost point is read from the column, and
  // the pressure is given in MPa.
  const clitest::Run fixedTemperature = RunConvert(
      {"state", "--input", "-", "--temperature", "-10", "--frost-point-column", "fp", "--pressure", "2", "--pressure-unit",
       "MPa"},
      "fp\n-30\n");
  ASSERT_EQ(fixedTemperature.exitCode, 0) << fixedTemperature.err;
  EXPECT_EQ(fixedTemperature.out.substr(fixedTemperature.out.find('\n') + 1),
            "-30," +
                OneStateCells({"--temperature", "-10", "--frost-point", "-30", "--pressure", "2", "--pressure-unit", "MPa"}) +
                "\n");
}

// One command-line case for the column and cell checks: its input, its extra options, and the
// exact exit code and standard error expected.
struct FileCase {
  const char* name;
  std::string input;
  std::vector<std::string> args;
  int exitCode;
  std::string err;
};

TEST(StateFile, ColumnsAndCellsAreCheckedAsForHumidity) {
  const FileCase cases[] = {
      {"an input column named like a result", "temperature,rh\n20,50\n",
       {"--temperature-column", "temperature", "--rh-column", "rh"}, 0, ""},
      {"an output of rorimet-convert", "t,rh,warning\n20,50,\n", {"--temperature-column", "t", "--rh-column", "rh"}, 2,
       "rorimet-convert: standard input: the input already has the result column 'warning' (is it an output of "
       "rorimet-convert? convert the original file)\n"},
      {"missing column", "t,rh\n20,50\n", {"--temperature-column", "t", "--dew-point-column", "td"}, 2,
       "rorimet-convert: standard input: no column 'td' in the header (it has 't', 'rh')\n"},
      {"bad cell", "t,rh\n20,50\n21,5O\n", {"--temperature-column", "t", "--rh-column", "rh"}, 2,
       "rorimet-convert: standard input:3: column 'rh': '5O' is not a number\n"},
      {"bad cell skipped", "t,rh\n20,50\n21,5O\n", {"--temperature-column", "t", "--rh-column", "rh", "--skip-bad"}, 0,
       "rorimet-convert: 1 record not read: written with empty results and the reason in the 'error' column\n"},
      {"short record", "t,rh\n20\n", {"--temperature-column", "t", "--rh-column", "rh"}, 2,
       "rorimet-convert: standard input:2: 1 fields where the header has 2\n"},
  };
  for (const FileCase& c : cases) {
    std::vector<std::string> args = {"state", "--input", "-"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const clitest::Run run = RunConvert(args, c.input);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    // A failed run writes nothing to standard output, not even the header.
    if (c.exitCode != 0) {
      EXPECT_EQ(run.out, "") << c.name;
    }
  }
}

TEST(StateFile, SkippedRecordKeepsItsPlaceWithEmptyCells) {
  const clitest::Run run =
      RunConvert({"state", "--input", "-", "--temperature-column", "t", "--rh-column", "rh", "--skip-bad"},
                 "t,rh\n20,x\n25,40\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // After "20,x," these commas plus the one before the reason give 20 separators: 19 empty
  // quantity cells, an empty warning cell and then the error cell.
  const std::string empties(19, ',');  // 19 quantities, then "warning"
  // insert(0, …) on the temporary header prepends the input's column names; the added "error"
  // column is left empty (",\n") for the good record.
  EXPECT_EQ(run.out, OneStateHeader({"--temperature", "1", "--rh", "1"}).insert(0, "t,rh,") + ",error\n" +
                         "20,x," + empties + ",column 'rh': 'x' is not a number\n" + "25,40," +
                         OneStateCells({"--temperature", "25", "--rh", "40"}) + ",\n");
}

// --output FILE appears only when the conversion is complete.
TEST(StateFile, OutputFileAppearsOnlyWhenComplete) {
  const clitest::TempDir dir;
  // Write returns the full path of the file it creates in the temporary directory.
  const std::string good = dir.Write("good.csv", "t,rh\n20,50\n");
  // The third line holds a cell that is not a number, so without --skip-bad the run fails.
  const std::string bad = dir.Write("bad.csv", "t,rh\n20,50\n20,fifty\n");
  const std::vector<std::string> columns = {"--temperature-column", "t", "--rh-column", "rh"};
  std::vector<std::string> toStdout = {"state", "--input", good};
  toStdout.insert(toStdout.end(), columns.begin(), columns.end());
  // The standard-output run is the reference for what the output file must contain.
  const clitest::Run expected = RunConvert(toStdout);
  ASSERT_EQ(expected.exitCode, 0) << expected.err;

  std::vector<std::string> toFile = toStdout;
  toFile.insert(toFile.end(), {"--output", dir.Path("out.csv")});
  const clitest::Run written = RunConvert(toFile);
  EXPECT_EQ(written.exitCode, 0) << written.err;
  // With --output, nothing goes to standard output.
  EXPECT_EQ(written.out, "");
  EXPECT_EQ(clitest::ReadFile(dir.Path("out.csv")), expected.out);

  // --output is placed before the column options here, so the option order does not matter.
  std::vector<std::string> failing = {"state", "--input", bad, "--output", dir.Path("failed.csv")};
  failing.insert(failing.end(), columns.begin(), columns.end());
  const clitest::Run failed = RunConvert(failing);
  EXPECT_EQ(failed.exitCode, 2);
  // The failed run leaves no output file behind, not even a partial one: only the two inputs and
  // the earlier output remain.
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"bad.csv", "good.csv", "out.csv"}));
}

// The encodings of humidity --input: a GBK header named in UTF-8 on the
// command line, and UTF-16 written back as UTF-16.
TEST(StateFile, EncodingsAreThoseOfTheFileMachinery) {
  const std::string cells = OneStateCells({"--temperature", "20", "--dew-point", "10"});
  const std::string header = OneStateHeader({"--temperature", "20", "--dew-point", "10"});
  // The column names are given in UTF-8 while the input bytes are GBK, so the names must be
  // matched after decoding; the third column is only passed through.
  const clitest::Run gbk = RunConvert({"state", "--input", "-", "--temperature-column", "温度", "--dew-point-column", "露点"},
                                      values::Utf8ToGbk("温度,露点,备注\n20,10,甲\n"));
  ASSERT_EQ(gbk.exitCode, 0) << gbk.err;
  // The output is written back in GBK, the passed-through cell included.
  EXPECT_EQ(gbk.out, values::Utf8ToGbk("温度,露点,备注," + header + "\n20,10,甲," + cells + "\n"));
  // Runs for both UTF-16 byte orders.
  for (bool bigEndian : {false, true}) {
    // CRLF line ends in the input are kept in the output.
    const std::string utf8 = "温度,露点\r\n20,10\r\n";
    const clitest::Run utf16 = RunConvert({"state", "--input", "-", "--temperature-column", "温度", "--dew-point-column", "露点"},
                                          std::string(cli::Utf16ByteOrderMark(bigEndian)) + cli::Utf8ToUtf16(utf8, bigEndian));
    ASSERT_EQ(utf16.exitCode, 0) << utf16.err;
    // The output starts with the same mark and keeps the input's byte order and CRLF line ends.
    EXPECT_EQ(utf16.out, std::string(cli::Utf16ByteOrderMark(bigEndian)) +
                             cli::Utf8ToUtf16("温度,露点," + header + "\r\n20,10," + cells + "\r\n", bigEndian));
  }
}

// Many blocks of records, converted on 1, 2 and 8 threads: the same bytes,
// the same messages and exit code, with a bad record stopping the run or
// kept in its place.
TEST(StateFile, OutputIsTheSameForEveryThreadCount) {
  // Builds count records numbered from 1; badAt is the number of the record given a non-number
  // measure, so 0 puts no bad record in the input.
  auto records = [](std::size_t count, std::size_t badAt) {
    std::string csv = "id,t,rh,p\r\n";
    for (std::size_t i = 1; i <= count; ++i) {
      // Every 89th id is a quoted field holding a comma and a newline, so record boundaries differ
      // from line boundaries wherever the input is split into blocks.
      csv += (i % 89 == 0 ? "\"a,\nb\"" : std::to_string(i)) + ",";
      // For example, i=150 gives 50.25 and i=200 gives -99.75.
      csv += std::to_string(static_cast<int>(i % 200) - 100) + ".25,";  // -100…+99 °C
      // For example, i=109 gives 109 + 0.5·1 = 109.5; std::to_string writes six decimals,
      // "109.500000".
      csv += i == badAt ? "9x" : std::to_string(static_cast<double>(i % 110) + 0.5 * (i % 3));  // > 100 % warns
      // i=24 gives 24 bar gauge, the highest pressure written.
      csv += "," + std::to_string(i % 25) + "\r\n";  // bar(g), up to 2.5 MPa
    }
    return csv;
  };
  struct Case {
    const char* name;
    std::size_t badAt;
    bool skipBad;
  };
  // The strict case must fail with exit code 2; with --skip-bad the same kind of record is written
  // in place, and the run ends with code 0.
  const Case cases[] = {{"clean", 0, false}, {"bad record, strict", 9001, false}, {"bad record kept", 4321, true}};
  for (const Case& c : cases) {
    // 12000 records give many blocks of records.
    const std::string input = records(12000, c.badAt);
    auto run = [&](const char* threads) {
      std::vector<std::string> args = {"state", "--input", "-", "--temperature-column", "t", "--rh-column", "rh",
                                       "--pressure-column", "p", "--pressure-unit", "bar", "--gauge",
                                       "--to-pressure", "0", "--threads", threads};
      if (c.skipBad) args.push_back("--skip-bad");
      return RunConvert(args, input);
    };
    const clitest::Run one = run("1");
    // The single-thread run is the reference; its exit code is checked against the case first.
    EXPECT_EQ(one.exitCode, c.badAt != 0 && !c.skipBad ? 2 : 0) << c.name << ": " << one.err;
    for (const char* threads : {"2", "8"}) {
      const clitest::Run many = run(threads);
      EXPECT_EQ(many.exitCode, one.exitCode) << c.name << ", " << threads;
      EXPECT_EQ(many.err, one.err) << c.name << ", " << threads;
      // EXPECT_TRUE on == instead of EXPECT_EQ, so a mismatch does not print two outputs of 12000
      // records.
      EXPECT_TRUE(many.out == one.out) << c.name << ", " << threads << " threads: outputs differ";
    }
    // For the clean input, no cell is written as a "nan" or "inf" text.
    if (c.badAt == 0) {
      EXPECT_EQ(one.out.find("nan"), std::string::npos);
      EXPECT_EQ(one.out.find("inf"), std::string::npos);
    }
  }
}

}  // namespace
