#pragma once
// The whole of rorimet-convert behind main(): the command line read, the
// work done, the exit code returned. Callable in-process (the argument
// fuzzer runs it many times in one process).

#include <cstdio>
#include <span>
#include <string_view>

namespace cli {

/// Runs rorimet-convert with `args` (the arguments after the program name).
/// Results go where the request says (standard output for "-", the file
/// descriptor 1); --help and --version go to `out`; every message for the
/// user goes to `diagnostics`, one line each. Standard input is the file
/// descriptor 0. Returns kExitDone or kExitFailed.
int RunProgram(std::span<const std::string_view> args, std::FILE* out, std::FILE* diagnostics);

}  // namespace cli
