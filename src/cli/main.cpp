// rorimet-convert: the humidity page's "计算" and the pressure page of
// Rorimet on the command line, with no window, and the moist-air states.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/args.h"
#include "cli/diagnostics.h"
#include "cli/file_convert.h"
#include "cli/help.h"
#include "cli/output_file.h"
#include "cli/page_output.h"
#include "cli/press_output.h"
#include "cli/state_file.h"
#include "cli/state_output.h"
#include "cli/warnings.h"

namespace {

int WriteOne(const cli::Request& request) {
  cli::OutputFile out;
  std::string error;
  if (!out.Open(request.output, error)) {
    cli::Report(stderr, error);
    return cli::kExitFailed;
  }
  cli::WarningSet warnings = 0;
  std::uint32_t stateWarnings = 0;
  if (request.command == cli::Command::Humidity)
    warnings = cli::WritePress(request.humidity, request.format, out);
  else if (request.command == cli::Command::State)
    stateWarnings = cli::WriteState(request, out);
  else
    cli::WritePage(request.pressure, request.format, out);
  if (!out.Commit(error)) {
    cli::Report(stderr, error);
    return cli::kExitFailed;
  }
  for (std::string_view text : cli::WarningTexts(warnings)) cli::Report(stderr, "warning: " + std::string(text));
  for (const moist_air::WarningInfo& w : moist_air::kWarnings)
    if (stateWarnings & w.flag) cli::Report(stderr, "warning: " + std::string(w.text));
  return cli::kExitDone;
}

// --help and --version: a full or closed standard output is an error too.
int PrintText(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return cli::kExitDone;
  cli::Report(stderr, std::string("cannot write 'standard output': ") + std::strerror(errno));
  return cli::kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const cli::ParsedArguments parsed = cli::ParseArguments(args);
  if (!parsed.request) {
    cli::Report(stderr, parsed.error);
    return cli::kExitFailed;
  }
  const cli::Request& request = *parsed.request;
  switch (request.command) {
    case cli::Command::Help: return PrintText(cli::HelpText());
    case cli::Command::StateHelp: return PrintText(cli::StateHelpText());
    case cli::Command::Version: return PrintText(cli::VersionText(RORIMET_VERSION));
    case cli::Command::Humidity:
      if (request.humidity.input) return cli::ConvertFile(request, stderr);
      return WriteOne(request);
    case cli::Command::Pressure: return WriteOne(request);
    case cli::Command::State:
      if (request.state.input) return cli::ConvertStateFile(request, stderr);
      return WriteOne(request);
  }
  return cli::kExitFailed;
}
