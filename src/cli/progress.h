#pragma once
// A progress bar on standard error while a file is converted: shown only
// when standard error is a terminal and the size of the input is known;
// redrawn at most ten times a second, and wiped when the work ends.

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace cli {

class ProgressBar {
 public:
  /// `total` bytes to read; `enabled` false draws nothing.
  ProgressBar(std::FILE* terminal, std::uint64_t total, bool enabled);
  ~ProgressBar() { Finish(); }

  /// `done` bytes have been read. Cheap when nothing is to be drawn.
  void Update(std::uint64_t done);
  /// Wipes the bar.
  void Finish();

 private:
  std::FILE* terminal_;
  std::uint64_t total_;
  bool enabled_;
  bool drawn_ = false;
  int shownPercent_ = -1;
  std::chrono::steady_clock::time_point lastDraw_{};
};

/// Whether a bar should be shown for this input: a regular file (not
/// standard input) while standard error is a terminal. `size` receives its
/// size.
bool WantProgress(int inputFd, bool isStandardInput, std::uint64_t& size);

}  // namespace cli
