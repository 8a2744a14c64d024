// The yardstick of bench/python/press_speed.py: the C++ core's own work for
// the rows rorimet.press is timed on, on one thread. The rows (relative
// humidity %, temperature °C, gauge pressure MPa, as float64 triplets in a
// file the script writes) are loaded first, untimed; then per row the press
// runs with its warnings, and its sixteen numbers are stored in sixteen
// new arrays (`numbers`) or its sixteen texts are made (`texts`).
//
// Usage: rorimet_press_yardstick FILE numbers|texts [ROUNDS]
// Prints: "rows N", "seconds S" and "cpu_seconds C" (each the best of
// ROUNDS, default 1), "checksum K".

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "cli/press_texts.h"
#include "cli/warnings.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s FILE numbers|texts [ROUNDS]\n", argv[0]);
    return 2;
  }
  const bool texts = std::strcmp(argv[2], "texts") == 0;
  std::ifstream in(argv[1], std::ios::binary | std::ios::ate);
  const std::size_t bytes = static_cast<std::size_t>(in.tellg());
  std::vector<double> rows(bytes / sizeof(double));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(rows.data()), static_cast<std::streamsize>(rows.size() * sizeof(double)));
  const std::size_t n = rows.size() / 3;

  double best = 1e300, bestCpu = 1e300;
  std::size_t checksum = 0;
  const int rounds = argc == 4 ? std::atoi(argv[3]) : 1;
  for (int round = 0; round < rounds; ++round) {
    // The results go to fresh arrays each round, as they do in the module.
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    std::vector<std::string> made(cli::kResultCount);
    std::vector<std::vector<double>> results(texts ? 0 : cli::kResultCount, std::vector<double>(n));
    std::vector<cli::WarningSet> warnings(n);
    for (std::size_t i = 0; i < n; ++i) {
      humidity::PressInput input;
      input.measure = static_cast<int>(humidity::GivenMeasure::RelativeHumidity);
      input.value = rows[3 * i];
      input.temperature = rows[3 * i + 1];
      input.pressure = rows[3 * i + 2];
      input.pressureUnit = static_cast<int>(humidity::PressureUnit::MPa);
      input.direction = humidity::PressureDirection::CurrentToStandard;
      const humidity::PressResult press = cli::RunPress(input);
      warnings[i] = cli::FindWarnings(input, press);
      if (texts) {
        cli::VisitResultTexts(press, [&](std::size_t k, double, std::string_view text) { made[k].append(text); });
      } else {
        for (std::size_t k = 0; k < cli::kResultCount; ++k)
          results[k][i] = cli::GroupOf(press, k).rows[k % humidity::kResultRowCount].value;
      }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    if (elapsed.count() < best) best = elapsed.count();
    if (cpu < bestCpu) bestCpu = cpu;
    checksum = warnings[n / 2] + (texts ? made[0].size() : static_cast<std::size_t>(results[1][n / 2]));
  }
  std::printf("rows %zu\nseconds %.4f\ncpu_seconds %.4f\nchecksum %zu\n", n, best, bestCpu, checksum);
  return 0;
}
