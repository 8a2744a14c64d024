// rorimet-convert: the humidity page's "计算" and the pressure page of
// Rorimet on the command line, with no window, and the moist-air states.

#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/program.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return cli::RunProgram(args, stdout, stderr);
}
