/*
 * Sorts a command line into option values and positional arguments, and reads the number and
 * thread-count values the commands share. GatherOptions walks the arguments once and matches each
 * option-like one by exact name against the command's OptionSpec list. It stores the value in
 * GatheredOptions under that spec's id, and the first problem ends the walk and comes back as the
 * error line.
 */
#include "cli/option_gather.h"

#include <cmath>

#include "cli/quote.h"
#include "cli/strict_number.h"

namespace cli {
namespace {

bool LooksLikeOption(std::string_view arg) {
  // A lone "-" is positional, and so is anything ReadStrictNumber accepts, such as "-5" or "-1e3",
  // so negative numbers never need "--".
  return arg.size() > 1 && arg[0] == '-' && !ReadStrictNumber(arg, TextEncoding::Utf8);
}

const OptionSpec* FindOption(std::span<const OptionSpec> options, std::string_view name) {
  for (const OptionSpec& option : options)
    if (option.name == name) return &option;
  return nullptr;
}

}  // namespace

std::string GatherOptions(std::span<const std::string_view> args, std::span<const OptionSpec> options,
                          GatheredOptions& out) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (optionsEnded || !LooksLikeOption(arg)) {
      out.positionals.push_back(arg);
      continue;
    }
    // "--" passes LooksLikeOption and is caught only here; after it optionsEnded sends every
    // argument, a second "--" included, to positionals.
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const OptionSpec* option = FindOption(options, name);
    if (!option) return "unknown option " + Quote(name);
    // Giving a name twice is an error even when both values are equal; a flag stores "" so that
    // Has sees it too.
    if (out.Has(option->id)) return "option " + std::string(name) + " is given more than once";
    if (!option->takesValue) {
      if (equals != std::string_view::npos) return "option " + std::string(name) + " takes no value";
      out[option->id] = "";
    } else if (equals != std::string_view::npos) {
      out[option->id] = std::string(arg.substr(equals + 1));
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like and skipped, so "--rh --x" gives "--x"
      // as the value.
      out[option->id] = std::string(args[++i]);
    } else {
      return "option " + std::string(name) + " needs a value";
    }
  }
  return {};
}

std::string ReadNumberArgument(std::string_view what, std::string_view text, NumberArgument& out) {
  const std::optional<double> v = ReadStrictNumber(text, TextEncoding::Utf8);
  if (!v) return std::string(what) + ": " + Quote(text) + " " + WhyNotANumber(text, TextEncoding::Utf8);
  out = {std::string(text), *v};
  return {};
}

std::string ReadThreads(std::string_view text, unsigned& out) {
  const std::optional<double> v = ReadStrictNumber(text, TextEncoding::Utf8);
  // The negated range test also rejects NaN, and the floor test rejects 2.5.
  if (!v || !(*v >= 1 && *v <= kMaxThreads) || *v != std::floor(*v))
    return "--threads: " + Quote(text) + " is not a whole number from 1 to " + std::to_string(kMaxThreads);
  out = static_cast<unsigned>(*v);
  return {};
}

}  // namespace cli
