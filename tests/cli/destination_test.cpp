// Where rorimet-convert's output goes, run as a user runs it: a file is
// replaced whole (mode, owner and hard links kept, the name of any valid
// length), a link is followed, a device or FIFO is written directly, a
// directory or an unwritable name is refused before any input is read, and
// a write that fails stops the run with the old file kept. Devices, FIFOs
// and links live in a scratch folder, never in the machine's /dev.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "launch.h"
#include "run_convert.h"

namespace {

using clitest::FileArgs;
using clitest::Launch;
using clitest::Process;
using clitest::ReadFile;
using clitest::RunConvert;
using clitest::TempDir;


std::string Records(int count) {
  std::string text = "td\n";
  for (int i = 0; i < count; ++i) text += std::to_string(i % 40 - 20) + "\n";
  return text;
}

// What the conversion writes to standard output: what every destination
// must receive.
std::string Expected(const std::string& input) {
  const clitest::Run run = RunConvert(FileArgs("-"), input);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.out;
}

struct stat Stat(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
  return st;
}

// A character device node in the scratch folder (only root may make one,
// and only where the file system allows devices to be opened).
bool MakeDevice(const std::string& path, unsigned major, unsigned minor) {
  if (mknod(path.c_str(), S_IFCHR | 0666, makedev(major, minor)) != 0) return false;
  const int fd = open(path.c_str(), O_WRONLY);
  if (fd >= 0) return close(fd), true;
  unlink(path.c_str());
  return false;
}

TEST(Destination, ReplacedFileKeepsModeOwnerAndHardLinks) {
  const TempDir dir;
  const std::string input = Records(50), expected = Expected(input);
  const std::string out = dir.Write("out.csv", "old\n");
  chmod(out.c_str(), 0604);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(out.c_str(), 1234, 5678), 0);
  }

  clitest::Run run = RunConvert(FileArgs(out), input);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadFile(out), expected);
  struct stat st = Stat(out);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  if (root) {
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
  }
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"out.csv"}) << "no temporary file is left";

  // Two names of one file: both see the result, and they stay one file.
  const std::string alias = dir.Path("alias.csv");
  ASSERT_EQ(link(out.c_str(), alias.c_str()), 0);
  dir.Write("out.csv", "old\n");
  run = RunConvert(FileArgs(alias), input);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadFile(out), expected);
  EXPECT_EQ(ReadFile(alias), expected);
  EXPECT_EQ(Stat(out).st_ino, Stat(alias).st_ino);
  EXPECT_EQ(Stat(out).st_nlink, 2u);
}

TEST(Destination, LinksAreFollowedAndKept) {
  const TempDir dir;
  const std::string input = Records(5), expected = Expected(input);
  const std::string target = dir.Write("target.csv", "old\n"), link = dir.Path("link.csv");
  ASSERT_EQ(symlink("target.csv", link.c_str()), 0);
  clitest::Run run = RunConvert(FileArgs(link), input);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(S_ISLNK(Stat(link).st_mode)) << "the link is still a link";
  EXPECT_EQ(ReadFile(target), expected);

  // A link to a name not there yet makes the file it names.
  const std::string dangling = dir.Path("dangling");
  ASSERT_EQ(symlink("new.csv", dangling.c_str()), 0);
  run = RunConvert(FileArgs(dangling), input);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(S_ISLNK(Stat(dangling).st_mode));
  EXPECT_EQ(ReadFile(dir.Path("new.csv")), expected);

  // A link to the program's own standard output (what /dev/stdout is).
  const std::string own = dir.Path("own");
  ASSERT_EQ(symlink("/proc/self/fd/1", own.c_str()), 0);
  run = RunConvert(FileArgs(own), input);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, expected);
  EXPECT_TRUE(S_ISLNK(Stat(own).st_mode));
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"dangling", "link.csv", "new.csv", "own", "target.csv"}));
}

TEST(Destination, FifoIsWrittenDirectly) {
  const TempDir dir;
  const std::string input = Records(2000), expected = Expected(input);
  const std::string fifo = dir.Path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] {
    const int fd = open(fifo.c_str(), O_RDONLY);
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) received.append(buffer, n);
    close(fd);
  });
  const clitest::Run run = RunConvert(FileArgs(fifo), input);
  reader.join();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(received, expected);
  EXPECT_TRUE(S_ISFIFO(Stat(fifo).st_mode)) << "the FIFO is still a FIFO";
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"fifo"});
}

TEST(Destination, DevicesAreWrittenDirectly) {
  const TempDir dir;
  const std::string null = dir.Path("null"), full = dir.Path("full");
  if (!MakeDevice(null, 1, 3) || !MakeDevice(full, 1, 7))
    GTEST_SKIP() << "device nodes need root and a file system that allows them";
  const std::string input = Records(5);
  const mode_t mode = Stat(null).st_mode;
  clitest::Run run = RunConvert(FileArgs(null), input);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Stat(null).st_mode, mode) << "the device is still a device, with its mode";

  // A full device: the write's own error, one line.
  run = RunConvert({"pressure", "1", "bar", "--output", full});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "rorimet-convert: cannot write '" + full + "': No space left on device\n");
  EXPECT_TRUE(S_ISCHR(Stat(full).st_mode));
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"full", "null"}));
}

// --help and --version are output too: a full or closed standard output is
// an error of one line with exit code 2.
TEST(Destination, HelpAndVersionIntoAFullOrClosedOutput) {
  const TempDir dir;
  const std::string full = dir.Path("full");
  const bool device = MakeDevice(full, 1, 7);
  for (const char* option : {"--help", "--version"}) {
    Launch closed{.args = {option}, .closeOutput = true};
    Process p(closed);
    ASSERT_TRUE(p.Wait());
    EXPECT_EQ(p.ExitCode(), 2) << option;
    EXPECT_EQ(p.Err(), "rorimet-convert: cannot write 'standard output': Bad file descriptor\n") << option;
    if (!device) continue;
    Process f(Launch{.args = {option}, .outputPath = full});
    ASSERT_TRUE(f.Wait());
    EXPECT_EQ(f.ExitCode(), 2) << option;
    EXPECT_EQ(f.Err(), "rorimet-convert: cannot write 'standard output': No space left on device\n") << option;
  }
}

// Standard input is a FIFO that gets no data and is never closed: a refusal
// that waited for the input would never come.
TEST(Destination, RefusedBeforeAnyInputIsRead) {
  const TempDir dir;
  std::filesystem::create_directory(dir.Path("folder"));
  const std::string longName(256, 'n');
  const std::string fifo = dir.Path("input");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    const char* name;
    std::string output;
    std::string err;
  } cases[] = {
      {"a directory", dir.Path("folder"), "cannot write '" + dir.Path("folder") + "': Is a directory"},
      {"a name too long", dir.Path(longName), "cannot write '" + dir.Path(longName).substr(0, 80) + "…' (" +
                                                  std::to_string(dir.Path(longName).size()) + " bytes): File name too long"},
      {"a missing folder", dir.Path("missing/out.csv"),
       "cannot write '" + dir.Path("missing/out.csv") + "': No such file or directory"},
  };
  for (const auto& c : cases) {
    Process p(Launch{.args = FileArgs(c.output), .inputPath = fifo});
    const int writer = open(fifo.c_str(), O_WRONLY);  // meets the program's open
    const bool ended = p.Wait(10);
    close(writer);
    ASSERT_TRUE(ended) << c.name << ": still waiting for input";
    EXPECT_EQ(p.ExitCode(), 2) << c.name;
    EXPECT_EQ(p.Err(), "rorimet-convert: " + c.err + "\n") << c.name;
  }
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"folder", "input"}));
}

// Without root, permission is checked up front too; root may write anyway.
TEST(Destination, NoPermissionIsRefusedBeforeAnyWork) {
  if (geteuid() == 0) GTEST_SKIP() << "root passes every permission check";
  const TempDir dir;
  std::filesystem::create_directory(dir.Path("locked"));
  const std::string kept = dir.Write("locked/kept.csv", "old\n");
  chmod(kept.c_str(), 0644);
  chmod(dir.Path("locked").c_str(), 0555);
  const std::string readOnly = dir.Write("read-only.csv", "old\n");
  chmod(readOnly.c_str(), 0444);
  const struct {
    std::string output;
    std::string cause;
  } cases[] = {
      {dir.Path("locked/new.csv"), "Permission denied"},
      {kept, "Permission denied in its folder (the file itself is writable, but the result is made beside it under a "
             "temporary name first)"},
      {readOnly, "Permission denied"},
  };
  for (const auto& c : cases) {
    const clitest::Run run = RunConvert(FileArgs(c.output), Records(3));
    EXPECT_EQ(run.exitCode, 2) << c.output;
    EXPECT_EQ(run.err, "rorimet-convert: cannot write '" + c.output + "': " + c.cause + "\n");
  }
  EXPECT_EQ(ReadFile(kept), "old\n");
  EXPECT_EQ(ReadFile(readOnly), "old\n");
  chmod(dir.Path("locked").c_str(), 0755);
}

TEST(Destination, LongestValidNameIsWritten) {
  const TempDir dir;
  const std::string input = Records(3), expected = Expected(input);
  for (std::size_t length : {248u, 255u}) {
    const std::string out = dir.Path(std::string(length, 'x'));
    const clitest::Run run = RunConvert(FileArgs(out), input);
    EXPECT_EQ(run.exitCode, 0) << length << ": " << run.err;
    EXPECT_EQ(ReadFile(out), expected) << length;
    std::filesystem::remove(out);
  }
  EXPECT_TRUE(dir.Files().empty());
}

// A write that fails stops the run at once: the output is a full device and
// standard input never ends, so only stopping lets the program finish.
TEST(Destination, FailedWriteStopsTheRun) {
  const TempDir dir;
  const std::string full = dir.Path("full"), fifo = dir.Path("input");
  if (!MakeDevice(full, 1, 7)) GTEST_SKIP() << "device nodes need root and a file system that allows them";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Process p(Launch{.args = FileArgs(full), .inputPath = fifo});
  const int writer = open(fifo.c_str(), O_WRONLY);
  const auto before = signal(SIGPIPE, SIG_IGN);  // the program may be gone before we stop writing
  const std::string records = Records(20000);
  for (std::size_t at = 0; at < records.size() && p.Running();) {
    const ssize_t n = write(writer, records.data() + at, records.size() - at);
    if (n <= 0) break;
    at += static_cast<std::size_t>(n);
  }
  const bool ended = p.Wait(10);
  close(writer);
  signal(SIGPIPE, before);
  ASSERT_TRUE(ended) << "the program went on reading after the write failed";
  EXPECT_EQ(p.ExitCode(), 2);
  EXPECT_EQ(p.Err(), "rorimet-convert: cannot write '" + full + "': No space left on device\n");
}

TEST(Destination, ClosedPipeAndFileSizeLimitAreErrors) {
  const TempDir dir;
  const std::string input = dir.Write("in.csv", Records(20000));
  const std::vector<std::string> fromFile = {"humidity", "--input", input, "--measure", "td", "--measure-column", "td",
                                             "--temperature", "20"};
  // A closed pipe with SIGPIPE ignored (as some services start programs).
  std::vector<std::string> args = fromFile;
  Process pipe(Launch{.args = args, .brokenPipeOutput = true, .ignoredSignals = {SIGPIPE}});
  ASSERT_TRUE(pipe.Wait());
  EXPECT_EQ(pipe.ExitCode(), 2);
  EXPECT_EQ(pipe.Err(), "rorimet-convert: cannot write 'standard output': Broken pipe\n");

  // Past the file size limit with SIGXFSZ ignored: the old file stays.
  const std::string out = dir.Write("out.csv", "old\n");
  args.insert(args.end(), {"--output", out});
  Process big(Launch{.args = args, .ignoredSignals = {SIGXFSZ}, .fileSizeLimit = 100000});
  ASSERT_TRUE(big.Wait());
  EXPECT_EQ(big.ExitCode(), 2);
  EXPECT_EQ(big.Err(), "rorimet-convert: cannot write '" + out + "': File too large\n");
  EXPECT_EQ(ReadFile(out), "old\n");
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"in.csv", "out.csv"}));
}

}  // namespace
