#pragma once
// Runs the built rorimet-convert as a user would, and files for it in a
// private temporary folder.

#include <string>
#include <vector>

namespace clitest {

struct Run {
  int exitCode = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

/// Runs rorimet-convert with `args`, `input` on its standard input.
Run RunConvert(const std::vector<std::string>& args, const std::string& input = "");

/// A fresh folder, removed with its files when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string Path(const std::string& name) const { return path_ + "/" + name; }
  /// Writes `bytes` to the file `name` and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  /// The names of the files in the folder, sorted.
  std::vector<std::string> Files() const;

 private:
  std::string path_;
};

/// The whole content of a file; "<missing>" when it cannot be opened.
std::string ReadFile(const std::string& path);

}  // namespace clitest
