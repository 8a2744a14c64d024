// rorimet-convert with standard error on a terminal (a pseudo-terminal the
// test reads): the progress bar is drawn there and cleared before any
// message, so that no message starts in the middle of a bar, and it is gone
// when the program ends.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <string>
#include <thread>

#include "launch.h"
#include "run_convert.h"

namespace {

// Runs the program with standard error on a new terminal; returns what the
// terminal received (no line-end translation) and the exit code.
std::pair<std::string, int> OnTerminal(const std::vector<std::string>& args) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  EXPECT_GE(master, 0);
  EXPECT_EQ(grantpt(master), 0);
  EXPECT_EQ(unlockpt(master), 0);
  const std::string slave = ptsname(master);
  termios mode{};
  const int s = open(slave.c_str(), O_RDWR | O_NOCTTY);
  tcgetattr(s, &mode);
  mode.c_oflag &= ~OPOST;  // bytes as the program wrote them
  tcsetattr(s, TCSANOW, &mode);

  std::string screen;
  std::thread reader([&] {
    char buffer[4096];
    for (;;) {
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n > 0) screen.append(buffer, n);
      else if (n < 0 && errno == EINTR) continue;
      else break;  // EIO: every writer has closed the terminal
    }
  });
  clitest::Process p(clitest::Launch{.args = args, .errorPath = slave});
  close(s);
  const bool ended = p.Wait();
  reader.join();
  close(master);
  EXPECT_TRUE(ended);
  return {screen, p.ExitCode()};
}

TEST(Terminal, ProgressBarIsClearedBeforeEveryMessage) {
  const clitest::TempDir dir;
  std::string good = "td,t\n";
  for (int i = 0; i < 5000; ++i) good += "10,20\n";
  const struct {
    const char* name;
    std::string input;
    int exitCode;
    std::string message;
  } cases[] = {
      {"an error at the end", good + "10,x\n", 2,
       "rorimet-convert: " + dir.Path("in.csv") + ":5002: column 't': 'x' is not a number\n"},
      {"the count of warned records", good + "10,250\n", 0,
       "rorimet-convert: 1 record with warnings (see the 'warning' column)\n"},
      {"no message", good, 0, ""},
  };
  for (const auto& c : cases) {
    const std::string input = dir.Write("in.csv", c.input);
    const auto [screen, code] = OnTerminal({"humidity", "--input", input, "--measure", "td", "--measure-column", "td",
                                            "--temperature-column", "t", "--output", dir.Path("out.csv")});
    EXPECT_EQ(code, c.exitCode) << c.name << ": " << screen;
    ASSERT_EQ(screen.substr(0, 2), "\r[") << c.name << ": the bar is drawn: " << screen;
    const std::string clear = "\r\x1b[K";
    EXPECT_EQ(screen.substr(screen.size() - c.message.size() - clear.size()), clear + c.message)
        << c.name << ": the bar cleared, then the message alone: " << screen;
    EXPECT_EQ(screen.find('\n'), c.message.empty() ? std::string::npos : screen.size() - 1) << c.name;
  }
}

}  // namespace
