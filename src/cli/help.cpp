/*
 * Builds the --help and --version texts. The measure, unit, direction and page-unit tables come
 * from the same word lists that parsing reads, so the help always lists the accepted words.
 * HelpText joins the usage text, the four tables and the details in a fixed order; each block ends
 * in a newline, which separates it from the next heading.
 */
#include "cli/help.h"

#include "cli/diagnostics.h"
#include "cli/names.h"

namespace cli {
namespace {

// Each word is indented six spaces and padded so that its Chinese name starts twelve columns
// later. "td" gets 10 spaces and "to-current" gets 2, while a word of 12 characters or more gets a
// single space and breaks the alignment.
template <class Value, std::size_t N>
std::string WordTable(const std::array<Word<Value>, N>& list) {
  std::string out;
  for (const Word<Value>& w : list) {
    out += "      ";
    out += w.word;
    out += std::string(w.word.size() < 12 ? 12 - w.word.size() : 1, ' ');
    out += w.chinese;
    out += '\n';
  }
  return out;
}

// Ends in a newline, and the "\n" before "MEASURE" then leaves a blank line between the usage and
// the first table.
constexpr const char* kUsage = R"(Usage:
  rorimet-convert humidity --measure MEASURE VALUE --temperature T
                           [--pressure P] [--unit UNIT] [--direction DIR]
                           [--format table|csv|json] [--output FILE|-]
  rorimet-convert humidity --input FILE|- --measure MEASURE --measure-column NAME
                           (--temperature T | --temperature-column NAME)
                           [--pressure P | --pressure-column NAME]
                           [--unit UNIT | --unit-column NAME] [--direction DIR]
                           [--encoding auto|utf-8|gbk] [--skip-bad] [--threads N]
                           [--output FILE|-]
  rorimet-convert pressure VALUE PAGE-UNIT [--format table|csv|json] [--output FILE|-]
  rorimet-convert state --temperature T --MEASURE VALUE [options]
                           (reference-grade moist-air states; see
                           rorimet-convert state --help)
  rorimet-convert --help | --version

One press of "计算" on the humidity page, as the window makes it right after
it starts: the 8 results at 101325 Pa (计算值) and the 8 after the pressure
change (带压换算), each as the exact text the window shows.
)";

// Starts with a newline, which follows the newline that ends the last table and so leaves a blank
// line; it ends in a newline as the header promises.
constexpr const char* kDetails = R"(
Numbers: the whole text must be one number, as the window reads it:
  [+|-] digits [. digits] [e|E|d|D [+|-] digits], blanks around it and
  full-width characters allowed ("－１０" is -10). "12abc", "" and "1,5" are
  errors. A negative number is a value, never an option: --temperature -42.

Defaults, as the window starts: --pressure 0.3 --unit MPa --direction to-standard.

--format table (default): the window's captions and units, UTF-8.
--format csv: one header line of result columns (standard_relative_humidity,
  …, working_vapour_pressure, warning) and one line of texts.
--format json: per row {"unit", "text", "value"}; "value" is the unrounded
  number, null when it is not finite.

Files (--input): a CSV file with a header line; comma, semicolon or tab
  (found from the header), LF or CR LF, quoted fields; UTF-8 (with or without
  a byte-order mark) or GBK, found from the header and the first 64 KiB
  unless --encoding says, or UTF-16 with a byte-order mark ("Unicode text",
  written back as UTF-16). A cell that is not valid in the encoding is an
  error naming its line and column. A file that already holds the result
  columns (an output of rorimet-convert) is refused.
  Every record becomes one press; the output holds every input column, the
  16 result columns and "warning", in the dialect and encoding of the input.
  --skip-bad: a record whose cells are not numbers is written with empty
  results and the reason in an "error" column instead of stopping.
  --threads N: records are converted on N threads (default: the cores the
  process may run on); the output is the same for every N.
  --output FILE appears only when complete: nothing is left on an error.

--output FILE: a file (or a new name) is written under a temporary name
  beside it and renamed when complete; a replaced file keeps its mode and,
  when allowed, its owner and group. A link is followed to its target. A
  file with several hard links is rewritten in place once the result is
  complete, so that every link sees it. A device, FIFO or socket (also
  /dev/stdout and /dev/fd/N) is written directly: no atomicity is possible
  there, and an error leaves what was already written. A folder, a block
  device, or a file or folder without write permission is refused before
  any work starts.

Warnings (stderr for one press, the "warning" column for files): relative
  humidity above 100 %, vapour pressure at or above the total pressure, a
  negative vapour pressure or working pressure, temperature outside
  -100…+200 ℃, a result that is not a finite number (an infinite or absurd
  pressure), no water vapour (a relative humidity of 0). The result texts
  stay the window's.

Exit codes: 0 done, 2 refused or failed (one line on stderr says why).
)";

}  // namespace

std::string HelpText() {
  std::string out = kUsage;
  out += "\nMEASURE (the measure list of the window):\n" + WordTable(kMeasureWords);
  out += "UNIT (gauge pressure):\n" + WordTable(kPressureUnitWords);
  out += "DIR:\n" + WordTable(kDirectionWords);
  // The page units come last because they belong to the pressure command, not to humidity.
  out += "PAGE-UNIT (the pressure page; the given row keeps VALUE as typed):\n" + WordTable(kPageUnitWords);
  out += kDetails;
  return out;
}

// kProgramName, a space, the given version and a newline.
std::string VersionText(const char* version) { return std::string(kProgramName) + " " + version + "\n"; }

}  // namespace cli
