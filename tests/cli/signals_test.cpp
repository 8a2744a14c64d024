// rorimet-convert stopped by a signal in the middle of a file: the signal
// ends it as it would any program, the temporary file goes with it and the
// old output stays; a signal ignored when it started (nohup) stays ignored.
// Standard input is a FIFO fed by the test, so the program is surely in the
// middle of its work when the signal comes.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <string>
#include <vector>

#include "launch.h"
#include "run_convert.h"

namespace {

using clitest::FileArgs;
using clitest::Launch;
using clitest::Process;
using clitest::ReadFile;
using clitest::TempDir;


const std::string kHeadAndRecords = "td\n10\n11\n";
const std::string kMoreRecords = "12\n13\n";

// The program started on a FIFO that has been given the first records but
// not its end, with its temporary file made beside out.csv.
struct Started {
  TempDir dir;
  std::string fifo = dir.Path("input"), out = dir.Write("out.csv", "old\n");
  int writer = -1;
  Process process;

  explicit Started(std::vector<int> ignored)
      : process((mkfifo(fifo.c_str(), 0600),
                 Launch{.args = FileArgs(out), .inputPath = fifo, .ignoredSignals = std::move(ignored)})) {
    writer = open(fifo.c_str(), O_WRONLY);
    EXPECT_EQ(write(writer, kHeadAndRecords.data(), kHeadAndRecords.size()),
              static_cast<ssize_t>(kHeadAndRecords.size()));
    EXPECT_TRUE(clitest::WaitFor([&] { return dir.Files().size() == 3; })) << "no temporary file appeared";
  }
  ~Started() {
    if (writer >= 0) close(writer);
  }
  void EndInput() {
    EXPECT_EQ(write(writer, kMoreRecords.data(), kMoreRecords.size()), static_cast<ssize_t>(kMoreRecords.size()));
    close(writer);
    writer = -1;
  }
};

TEST(Signals, EndTheRunAndRemoveTheTemporaryFile) {
  for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGXFSZ}) {
    Started s({});
    ASSERT_EQ(kill(s.process.Pid(), sig), 0);
    ASSERT_TRUE(s.process.Wait()) << strsignal(sig);
    EXPECT_EQ(s.process.Signal(), sig) << strsignal(sig) << ": ended by the signal itself";
    EXPECT_EQ(s.dir.Files(), (std::vector<std::string>{"input", "out.csv"})) << strsignal(sig);
    EXPECT_EQ(ReadFile(s.out), "old\n") << strsignal(sig);
  }
}

TEST(Signals, IgnoredAtStartStayIgnored) {
  const clitest::Run reference = clitest::RunConvert(FileArgs("-"), kHeadAndRecords + kMoreRecords);
  ASSERT_EQ(reference.exitCode, 0);
  for (int sig : {SIGHUP, SIGINT, SIGTERM}) {
    Started s({sig});
    ASSERT_EQ(kill(s.process.Pid(), sig), 0);
    // Give a handler time to act, should one have been installed.
    EXPECT_FALSE(clitest::WaitFor([&] { return !s.process.Running(); }, 0.3)) << strsignal(sig);
    s.EndInput();
    ASSERT_TRUE(s.process.Wait()) << strsignal(sig);
    EXPECT_EQ(s.process.ExitCode(), 0) << strsignal(sig) << ": " << s.process.Err();
    EXPECT_EQ(ReadFile(s.out), reference.out) << strsignal(sig);
    EXPECT_EQ(s.dir.Files(), (std::vector<std::string>{"input", "out.csv"})) << strsignal(sig);
  }
}

}  // namespace
