// The built rorimet-convert run as a user runs it: help, version, the three
// output formats, warnings, exit codes, and starting without a display.

#include <gtest/gtest.h>

#include <string>

#include "run_convert.h"

namespace {

using clitest::RunConvert;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Program, HelpNamesEveryMeasureInEnglishAndChinese) {
  const clitest::Run run = RunConvert({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  for (const char* part : {"Usage:", "td", "露点", "rh", "相对湿度", "ppm", "体积比", "gm3", "mgm3", "绝对湿度", "gkg",
                           "混和比", "--skip-bad", "--encoding", "kgfcm2", "公斤力"})
    EXPECT_TRUE(Contains(run.out, part)) << part;
}

TEST(Program, VersionIsTheProjectVersion) {
  const clitest::Run run = RunConvert({"--version"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, std::string("rorimet-convert ") + RORIMET_PROJECT_VERSION + "\n");
}

// No display is needed: the program never touches one.
TEST(Program, RunsWithoutADisplay) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("QT_QPA_PLATFORM");
  const clitest::Run run = RunConvert({"humidity", "--measure", "td", "10", "--temperature", "20", "--format", "csv"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST(Program, TableShowsTheWindowsCaptionsAndUnits) {
  const clitest::Run run = RunConvert({"humidity", "--measure", "td", "10", "--temperature", "20"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "计算值 (101325 Pa)\n"
            "  相对湿度：    52.5197 %\n"
            "  露点：          10.00 ℃\n"
            "  体积比：      12280.0 ppm\n"
            "  绝对湿度：      9.105 g/m3\n"
            "  绝对湿度：     9105.3 mg/m3\n"
            "  混和比：       7.6382 g/Kg\n"
            "  饱和蒸汽压： 2340.417 pa\n"
            "  蒸汽压：     1229.181 pa\n"
            "带压换算 (0.3 MPa, to-standard)\n"
            "  相对湿度：    13.1299 %\n"
            "  露点：          -8.10 ℃\n"
            "  体积比：        766.3 ppm\n"
            "  绝对湿度：      2.276 g/m3\n"
            "  绝对湿度：     2276.3 mg/m3\n"
            "  混和比：       1.8921 g/Kg\n"
            "  饱和蒸汽压： 2340.417 pa\n"
            "  蒸汽压：      307.295 pa\n");
}

TEST(Program, JsonGivesTextsAndNumbersWithNullForNonFinite) {
  const clitest::Run run =
      RunConvert({"humidity", "--measure", "td", "10", "--temperature", "20", "--pressure", "-0.1", "--format", "json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Contains(run.out, R"("input": {"measure": "td", "value": 10, "temperature": 20, "pressure": -0.1, "unit": "MPa", "direction": "to-standard"})"));
  EXPECT_TRUE(Contains(run.out, R"("relative_humidity": {"unit": "%", "text": "52.5197", "value": 52.51)"));
  EXPECT_TRUE(Contains(run.out, R"("relative_humidity": {"unit": "%", "text": "1.#INF", "value": null})"));
  EXPECT_TRUE(Contains(run.out, R"("dew_point": {"unit": "℃", "text": "-1.#IND", "value": null})"));
  EXPECT_TRUE(Contains(run.out, R"("warnings": ["relative humidity above 100 % at working pressure", "working pressure at or below 0 Pa absolute"])"));
}

TEST(Program, OnePressWarningsGoToStandardError) {
  const clitest::Run run = RunConvert({"humidity", "--measure", "rh", "50", "--temperature", "-10", "--unit", "bar",
                                       "--pressure", "3", "--direction", "to-current", "--format", "csv"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "rorimet-convert: warning: relative humidity above 100 % at working pressure\n");
  EXPECT_TRUE(Contains(run.out, ",200.0000,")) << "the text stays the window's";
  EXPECT_TRUE(Contains(run.out, ",relative humidity above 100 % at working pressure\n"));
}

TEST(Program, PressurePageKeepsTheValueAsTyped) {
  const clitest::Run run = RunConvert({"pressure", " 1.50", "atm", "--format", "csv"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "bar,MPa,kPa,atm,kgfcm2,mmHg,psi\n1.51988,0.1520,151.9875, 1.50,1.5498,1140.0000,22.0439\n");
  const clitest::Run table = RunConvert({"pressure", "1", "atm"});
  EXPECT_EQ(table.out,
            "bar      1.01325  巴\n"
            "MPa       0.1013  兆帕\n"
            "kPa     101.3250  千帕\n"
            "atm            1  标准大气压  (given)\n"
            "kgfcm2    1.0332  公斤力/厘米²\n"
            "mmHg    760.0000  毫米汞柱(托)\n"
            "psi      14.6959  磅/英寸² (PSI)\n");
}

TEST(Program, OnePressIntoAFile) {
  const clitest::TempDir dir;
  const clitest::Run run = RunConvert({"pressure", "1", "bar", "--format", "csv", "--output", dir.Path("p.csv")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(clitest::ReadFile(dir.Path("p.csv")),
            "bar,MPa,kPa,atm,kgfcm2,mmHg,psi\n1,0.10000,100.0000,0.9869,1.0197,750.0617,14.5038\n");
}

TEST(Program, RefusalsExitWithCodeTwoAndOneLine) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {"unknown option", {"humidity", "--bogus"}, "rorimet-convert: unknown option '--bogus'\n"},
      {"not a number", {"humidity", "--measure", "td", "10", "--temperature", "20abc"},
       "rorimet-convert: --temperature: '20abc' is not a number\n"},
      {"no arguments", {}, "rorimet-convert: no command given (try --help)\n"},
      {"output folder missing", {"pressure", "1", "bar", "--output", "/nonexistent-folder/p.csv"},
       "rorimet-convert: cannot write '/nonexistent-folder/p.csv': No such file or directory\n"},
  };
  for (const auto& c : cases) {
    const clitest::Run run = RunConvert(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
  }
}

}  // namespace
