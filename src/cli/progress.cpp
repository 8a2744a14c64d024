/*
 * Draws a 40-column bar of '#' and '.' with a percentage, rewriting the same terminal line with a
 * carriage return. A bar is enabled only with a nonzero total, which keeps the division in Update
 * away from zero.
 */
#include "cli/progress.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace cli {
namespace {

constexpr int kBarWidth = 40;
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);

}  // namespace

ProgressBar::ProgressBar(std::FILE* terminal, std::uint64_t total, bool enabled)
    : terminal_(terminal), total_(total), enabled_(enabled && total > 0) {}

void ProgressBar::Update(std::uint64_t done) {
  if (!enabled_) return;
  // done is clamped to total_. For example, 512 of 2048 bytes gives 25 percent and 25 * 40 / 100 =
  // 10 filled columns.
  const int percent = static_cast<int>(std::min<std::uint64_t>(done, total_) * 100 / total_);
  if (percent == shownPercent_) return;
  const auto now = std::chrono::steady_clock::now();
  // The first draw is never delayed. After that, a changed percentage waits until 100 ms have
  // passed since the last draw.
  if (drawn_ && now - lastDraw_ < kRedrawInterval) return;
  char bar[kBarWidth + 1];
  const int filled = percent * kBarWidth / 100;
  for (int i = 0; i < kBarWidth; ++i) bar[i] = i < filled ? '#' : '.';
  bar[kBarWidth] = '\0';
  std::fprintf(terminal_, "\r[%s] %3d%%", bar, percent);
  std::fflush(terminal_);
  shownPercent_ = percent;
  lastDraw_ = now;
  drawn_ = true;
}

void ProgressBar::Finish() {
  if (!drawn_) return;
  // A carriage return followed by the ANSI erase-to-end-of-line sequence leaves the line empty. It
  // runs only if something was drawn.
  std::fputs("\r\033[K", terminal_);
  std::fflush(terminal_);
  drawn_ = false;
}

bool WantProgress(int inputFd, bool isStandardInput, std::uint64_t& size) {
  struct stat st {};
  if (isStandardInput || !isatty(STDERR_FILENO) || fstat(inputFd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // `size` is written only when the function returns true.
  size = static_cast<std::uint64_t>(st.st_size);
  return true;
}

}  // namespace cli
