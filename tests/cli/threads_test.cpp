// A file converted on any number of threads gives the same bytes, the same
// messages and the same exit code as on one: records come back in their
// order, the first bad record stops the run at the same line, and with
// --skip-bad the bad records keep their places.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_convert.h"

namespace {

using clitest::RunConvert;

// Enough records for many blocks: ordinary rows, rows with warnings, a
// quoted cell with a line break, GBK-free text cells, and every pressure unit.
std::string ManyRecords(std::size_t count, std::size_t badAt = 0) {
  static const char* const kUnits[] = {"MPa", "bar", "mbar", "Pa"};
  std::string csv = "site,rh,t,p,unit\r\n";
  for (std::size_t i = 1; i <= count; ++i) {
    csv += i % 97 == 0 ? "\"line\nbreak\"" : "s" + std::to_string(i % 13);
    csv += ",";
    csv += i == badAt ? "12abc" : std::to_string(static_cast<double>(i % 140) + 0.25 * (i % 4));  // > 100 % warns
    csv += "," + std::to_string(static_cast<int>(i % 90) - 40) + "," + std::to_string(i % 7) + ".5," +
           kUnits[i % 4] + "\r\n";
  }
  return csv;
}

std::vector<std::string> Args(const std::string& threads, bool skipBad) {
  std::vector<std::string> args = {"humidity",        "--input",      "-", "--measure", "rh", "--measure-column",
                                   "rh",              "--temperature-column", "t", "--pressure-column", "p",
                                   "--unit-column",   "unit",         "--threads", threads};
  if (skipBad) args.push_back("--skip-bad");
  return args;
}

struct ThreadCase {
  const char* name;
  std::size_t records, badAt;
  bool skipBad;
};
constexpr ThreadCase kThreadCases[] = {
    {"clean file", 20000, 0, false},
    {"bad record late, strict", 20000, 17001, false},
    {"bad record early, strict", 20000, 3, false},
    {"bad record kept with --skip-bad", 20000, 9999, true},
    {"fewer records than a block", 10, 0, false},
};

TEST(Threads, OutputIsTheSameForEveryThreadCount) {
  for (const ThreadCase& c : kThreadCases) {
    const std::string input = ManyRecords(c.records, c.badAt);
    const clitest::Run one = RunConvert(Args("1", c.skipBad), input);
    EXPECT_EQ(one.exitCode, c.badAt != 0 && !c.skipBad ? 2 : 0) << c.name << ": " << one.err;
    for (const char* threads : {"2", "3", "8"}) {
      const clitest::Run many = RunConvert(Args(threads, c.skipBad), input);
      EXPECT_EQ(many.exitCode, one.exitCode) << c.name << ", " << threads << " threads";
      EXPECT_EQ(many.err, one.err) << c.name << ", " << threads << " threads";
      EXPECT_TRUE(many.out == one.out) << c.name << ", " << threads << " threads: outputs differ";
    }
  }
}

TEST(Threads, StrictErrorNamesTheFirstBadRecordsLine) {
  const clitest::Run run = RunConvert(Args("4", false), ManyRecords(20000, 17001));
  EXPECT_EQ(run.exitCode, 2);
  // Line 1 is the header and every 97th record spans two lines.
  const std::size_t line = 1 + 17001 + 17000 / 97;
  EXPECT_NE(run.err.find("standard input:" + std::to_string(line) + ": column 'rh': '12abc' is not a number"),
            std::string::npos)
      << run.err;
}

TEST(Threads, RefusesAThreadCountThatIsNotAWholePositiveNumber) {
  for (const char* bad : {"0", "-1", "1.5", "x", "", "100000"}) {
    const clitest::Run run = RunConvert(Args(bad, false), "rh,t,p,unit\n1,2,3,MPa\n");
    EXPECT_EQ(run.exitCode, 2) << bad;
    EXPECT_NE(run.err.find("--threads"), std::string::npos) << bad << ": " << run.err;
  }
}

}  // namespace
