/*
 * Behind main(): parses the arguments, sends help and version text to `out`, and sends each
 * conversion either to a file conversion or to WriteOne. WriteOne opens the output, writes one
 * result, and commits it. Warnings go to `diagnostics` only after the commit succeeds, so a failed
 * write reports the error alone. Every path returns kExitDone or kExitFailed.
 */
#include "cli/program.h"

#include <cerrno>
#include <cstring>
#include <string>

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

namespace cli {
namespace {

int WriteOne(const Request& request, std::FILE* diagnostics) {
  OutputFile out;
  std::string error;
  if (!out.Open(request.output, error)) {
    Report(diagnostics, error);
    return kExitFailed;
  }
  // A humidity press returns a WarningSet, while a state request returns a bit mask tested against
  // the flags in moist_air::kWarnings. The pressure page returns neither.
  WarningSet warnings = 0;
  std::uint32_t stateWarnings = 0;
  if (request.command == Command::Humidity)
    warnings = WritePress(request.humidity, request.format, out);
  else if (request.command == Command::State)
    stateWarnings = WriteState(request, out);
  else
    WritePage(request.pressure, request.format, out);
  // On a failed commit the function returns before any warning, so the user sees only the write
  // error.
  if (!out.Commit(error)) {
    Report(diagnostics, error);
    return kExitFailed;
  }
  for (std::string_view text : WarningTexts(warnings)) Report(diagnostics, "warning: " + std::string(text));
  for (const moist_air::WarningInfo& w : moist_air::kWarnings)
    if (stateWarnings & w.flag) Report(diagnostics, "warning: " + std::string(w.text));
  return kExitDone;
}

// --help and --version: a full or closed standard output is an error too.
int PrintText(const std::string& text, std::FILE* out, std::FILE* diagnostics) {
  // errno is cleared so that a value left over from earlier work is not blamed for this write.
  errno = 0;
  std::fwrite(text.data(), 1, text.size(), out);
  if (std::fflush(out) == 0 && !std::ferror(out)) return kExitDone;
  // A stream can fail without setting errno, and then EIO is reported instead of "success".
  const int cause = errno != 0 ? errno : EIO;
  // The stream's error flag is cleared so that a later call in the same process starts clean.
  std::clearerr(out);
  Report(diagnostics, std::string("cannot write 'standard output': ") + std::strerror(cause));
  return kExitFailed;
}

}  // namespace

int RunProgram(std::span<const std::string_view> args, std::FILE* out, std::FILE* diagnostics) {
  const ParsedArguments parsed = ParseArguments(args);
  if (!parsed.request) {
    Report(diagnostics, parsed.error);
    return kExitFailed;
  }
  const Request& request = *parsed.request;
  switch (request.command) {
    case Command::Help: return PrintText(HelpText(), out, diagnostics);
    case Command::StateHelp: return PrintText(StateHelpText(), out, diagnostics);
    case Command::Version: return PrintText(VersionText(RORIMET_VERSION), out, diagnostics);
    case Command::Humidity:
      if (request.humidity.input) return ConvertFile(request, diagnostics);
      return WriteOne(request, diagnostics);
    case Command::Pressure: return WriteOne(request, diagnostics);
    case Command::State:
      if (request.state.input) return ConvertStateFile(request, diagnostics);
      return WriteOne(request, diagnostics);
  }
  // Reached only when the command is none of the values handled above.
  return kExitFailed;
}

}  // namespace cli
