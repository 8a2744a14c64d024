// rorimet-convert's whole program on random command lines, in-process. The
// input is split on NUL bytes: every piece but the last is an argument, the
// last is what standard input holds. The program runs in a scratch folder
// of its own (made at start, emptied and refilled before every run; the
// fuzzer's own current folder is restored after each run) that
// holds a few input files of every kind the tool reads, a folder, links and
// hard links. An argument holding '/' or ".." is not run, so nothing outside
// the folder can be named. Results for "-" go to /dev/null. Checks:
// - nothing crashes, nothing leaks or overruns (the sanitizers watch);
// - the exit code is 0 or 2, and 2 comes with a message;
// - every message on standard error is one line "rorimet-convert: …" with
//   no control character and a bounded length, and a progress bar (drawn
//   only when standard error is a terminal) is cleared before any message
//   and at the end;
// - a failed run leaves the folder as it was: no new file, no temporary
//   file, no changed file; a run that succeeds changes only the files its
//   arguments name (or that a named link or hard link leads to);
// - no file descriptor is left open.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cli/diagnostics.h"
#include "cli/program.h"
#include "values/gbk.h"

namespace {

namespace fs = std::filesystem;

// The longest message line, counting an escape (\n, \xNN, \uNNNN) as one
// character: a few fixed words, a path and two names quoted (each cut at
// 80 characters) and a header list of at most 20 quoted names.
constexpr std::size_t kMaxLineCharacters = 3000;

fs::path g_root;  // holds the standard input file and the work folder
fs::path g_work;  // the current folder of the program while it runs
fs::path g_home;  // the fuzzer's own current folder (corpus, crash files)
std::FILE* g_helpOut = nullptr;

std::string Utf16Le(std::string_view ascii) {
  std::string out = "\xFF\xFE";
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

struct FixedFile {
  const char* name;
  std::string bytes;
};

const std::vector<FixedFile>& FixedFiles() {
  static const std::vector<FixedFile> files = {
      {"good.csv", "sample,td,t,p,u\n1,10,20,0.3,MPa\n2,-5,25,3,bar\n3,\"1\n0\",20,300000,Pa\n"},
      {"bad.csv", "td,t\n10,20\n1e99999,x\n10\n\"open,20\n"},
      {"gbk.csv", values::Utf8ToGbk("样品,露点,温度\n甲,１０,20\n乙,二十,20\n")},
      {"utf16.csv", Utf16Le("td\tt\r\n10\t20\r\n")},
      {"cr.csv", "n;rh;t\r\"a\rb\";50;20\r2;x;20\r"},
      {"out.csv", "td,t,warning\n10,20,\n"},
      {"hard1.csv", "rh,t\n50,20\n"},
  };
  return files;
}

// Names whose content a successful run may change when the other name of
// the pair is an argument: a link and its target, two hard links.
const std::multimap<std::string, std::string> kAliases = {
    {"good.csv", "link.csv"}, {"missing.csv", "dangling"}, {"hard1.csv", "hard2.csv"}, {"hard2.csv", "hard1.csv"}};

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz_args: %s\n", what);
  std::abort();
}

void FillWorkFolder() {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(g_work)) fs::remove_all(entry.path(), ignored);
  for (const FixedFile& f : FixedFiles()) std::ofstream(g_work / f.name, std::ios::binary) << f.bytes;
  fs::create_directory(g_work / "folder");
  fs::create_symlink("good.csv", g_work / "link.csv");
  fs::create_symlink("missing.csv", g_work / "dangling");
  fs::create_hard_link(g_work / "hard1.csv", g_work / "hard2.csv");
}

// Every name in the work folder with its type and content.
std::map<std::string, std::string> Snapshot() {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::directory_iterator(g_work)) {
    const fs::path& p = entry.path();
    std::string state;
    if (entry.is_symlink())
      state = "link " + fs::read_symlink(p).string();
    else if (entry.is_directory())
      state = "folder";
    else {
      std::ifstream in(p, std::ios::binary);
      state = "file " + std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    out[p.filename().string()] = state;
  }
  return out;
}

int OpenDescriptors() {
  int count = 0;
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return -1;
  while (readdir(dir)) ++count;
  closedir(dir);
  return count;
}

bool Named(const std::vector<std::string_view>& args, const std::string& name) {
  for (std::string_view a : args) {
    if (a == name) return true;
    const std::size_t eq = a.find('=');
    if (eq != std::string_view::npos && a.substr(eq + 1) == name) return true;
  }
  return false;
}

bool MayChange(const std::vector<std::string_view>& args, const std::string& name) {
  if (Named(args, name)) return true;
  const auto [first, last] = kAliases.equal_range(name);
  for (auto it = first; it != last; ++it)
    if (Named(args, it->second)) return true;
  return false;
}

// Standard error as written: lines of the program, and the progress bar's
// redraws and clearing (only on a terminal).
void CheckDiagnostics(std::string_view text) {
  const std::string prefix = std::string(cli::kProgramName) + ": ";
  constexpr std::string_view kClear = "\r\x1b[K";
  bool barShown = false;
  while (!text.empty()) {
    if (text.substr(0, kClear.size()) == kClear) {
      text.remove_prefix(kClear.size());
      barShown = false;
      continue;
    }
    if (text[0] == '\r') {  // "\r[####....] 42%"
      const std::size_t end = text.find('%');
      Check(end != std::string_view::npos && text.substr(0, 2) == "\r[", "a stray carriage return on standard error");
      for (char c : text.substr(1, end)) Check(c != '\n' && c != '\x1b', "a broken progress bar");
      text.remove_prefix(end + 1);
      barShown = true;
      continue;
    }
    Check(!barShown, "a message over a progress bar that was not cleared");
    const std::size_t end = text.find('\n');
    Check(end != std::string_view::npos, "a message without its line end");
    const std::string_view line = text.substr(0, end);
    Check(line.substr(0, prefix.size()) == std::string_view(prefix), "a message without the program's name");
    std::size_t characters = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(line[i]);
      Check(c >= 0x20 && c != 0x7F, "a control character in a message");
      if ((c & 0xC0) != 0x80) ++characters;
      if (c == '\\' && i + 1 < line.size()) {
        const char kind = line[i + 1];
        if (kind == 'x') characters -= 3;
        if (kind == 'u') characters -= 5;
        if (kind == 'n' || kind == 'r' || kind == 't') characters -= 1;
      }
    }
    Check(characters <= kMaxLineCharacters, "a message line too long");
    text.remove_prefix(end + 1);
  }
  Check(!barShown, "a progress bar left on the terminal");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (fs::temp_directory_path() / "rorimet-fuzz-args-XXXXXX").string();
  Check(mkdtemp(pattern.data()) != nullptr, "cannot make the scratch folder");
  g_root = pattern;
  g_work = g_root / "work";
  fs::create_directory(g_work);
  g_home = fs::current_path();
  // Results for "-" are thrown away; libFuzzer writes to standard error only.
  const int null = open("/dev/null", O_WRONLY);
  Check(null >= 0 && dup2(null, STDOUT_FILENO) >= 0, "cannot send standard output to /dev/null");
  close(null);
  g_helpOut = std::fopen("/dev/null", "w");
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(g_root, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= bytes.size(); ++i)
    if (i == bytes.size() || bytes[i] == '\0') {
      pieces.emplace_back(bytes.substr(start, i - start));
      start = i + 1;
    }
  const std::string input = pieces.back();
  pieces.pop_back();
  for (const std::string& p : pieces)
    if (p.find('/') != std::string::npos || p.find("..") != std::string::npos) return -1;  // outside the folder
  const std::vector<std::string_view> args(pieces.begin(), pieces.end());

  FillWorkFolder();
  const fs::path inputPath = g_root / "stdin";
  std::ofstream(inputPath, std::ios::binary | std::ios::trunc) << input;
  const int in = open(inputPath.c_str(), O_RDONLY);
  Check(in >= 0 && dup2(in, STDIN_FILENO) >= 0, "cannot set standard input");
  close(in);

  fs::current_path(g_work);
  const std::map<std::string, std::string> before = Snapshot();
  const int descriptors = OpenDescriptors();
  char* text = nullptr;
  std::size_t length = 0;
  std::FILE* diagnostics = open_memstream(&text, &length);
  const int code = cli::RunProgram(args, g_helpOut, diagnostics);
  std::fclose(diagnostics);
  const std::string messages(text, length);
  std::free(text);
  fs::current_path(g_home);

  Check(code == cli::kExitDone || code == cli::kExitFailed, "an exit code other than 0 or 2");
  Check(code == cli::kExitDone || !messages.empty(), "a failure without a message");
  CheckDiagnostics(messages);
  Check(OpenDescriptors() == descriptors, "a file descriptor left open");

  fs::current_path(g_work);
  const std::map<std::string, std::string> after = Snapshot();
  fs::current_path(g_home);
  for (const auto& [name, state] : after) {
    const auto was = before.find(name);
    if (was != before.end() && was->second == state) continue;
    Check(code == cli::kExitDone, "a failed run changed or left a file");
    Check(MayChange(args, name), "a file changed that no argument names (a temporary file left?)");
  }
  for (const auto& [name, state] : before) Check(after.count(name) == 1, "a file disappeared");
  return 0;
}
