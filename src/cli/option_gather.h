#pragma once
// The grammar every command of rorimet-convert reads its arguments with, and
// the readers of the values all of them share.
//
// An option's value is the next argument whatever it looks like, so
// "--temperature -42" works; "--temperature=-42" works too. An argument that
// starts with '-' but reads as a number ("-5", "-.5", "-1e3") is a value, not
// an option; "--" ends the options.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

/// An option a command knows: its name ("--rh"), an id of the command's
/// choosing (below the count given to GatheredOptions), and whether it takes
/// a value.
struct OptionSpec {
  std::string_view name;
  std::size_t id;
  bool takesValue;
};

/// The command line sorted into option values (by id) and positional
/// arguments. A flag without a value that was given holds "".
class GatheredOptions {
 public:
  explicit GatheredOptions(std::size_t count) : values_(count) {}
  const std::optional<std::string>& operator[](std::size_t id) const { return values_[id]; }
  std::optional<std::string>& operator[](std::size_t id) { return values_[id]; }
  bool Has(std::size_t id) const { return values_[id].has_value(); }

  std::vector<std::string_view> positionals;

 private:
  std::vector<std::optional<std::string>> values_;
};

/// Sorts `args` by `options`; "" or the error line (an unknown option, one
/// given twice, a value missing or given to a flag).
std::string GatherOptions(std::span<const std::string_view> args, std::span<const OptionSpec> options,
                          GatheredOptions& out);

/// A number as typed and as read.
struct NumberArgument {
  std::string text;
  double value = 0;
};

/// Reads `text` as one number (ReadStrictNumber); "" or the error line,
/// which begins with `what`.
std::string ReadNumberArgument(std::string_view what, std::string_view text, NumberArgument& out);

/// The most workers --threads accepts.
inline constexpr unsigned kMaxThreads = 256;

/// --threads: a whole number from 1 to kMaxThreads; "" or the error line.
std::string ReadThreads(std::string_view text, unsigned& out);

}  // namespace cli
