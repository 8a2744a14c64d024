/*
 * Converts a CSV file into one moist-air state per record by plugging a StateConversion into the
 * shared record conversion. ConvertRecords first asks it, through FindInputs, which columns hold
 * the measure, the temperature and the pressure. It then calls Convert once per record, which
 * reads those cells, falls back to the command line for the rest, solves the state and fills the
 * result cells. The conversion keeps a reference to the StateRequest, so the request must outlive
 * it, as it does inside ConvertStateFile.
 */
#include "cli/state_file.h"

#include "cli/file_convert.h"
#include "cli/names.h"
#include "cli/state_output.h"
#include "moist_air/constants.h"

namespace cli {
namespace {

// One per file; the column indices are written by FindInputs and only read by Convert, which is
// const.
class StateConversion : public RecordConversion {
 public:
  // The result columns depend only on whether --to-pressure was given, so they are built once here
  // rather than per record.
  explicit StateConversion(const StateRequest& request)
      : request_(request), resultColumns_(StateColumns(request.toPressure.has_value())) {}

  std::string FindInputs(const CsvReader& reader, const EncodingGuess& encoding) override {
    // Each requested column name is paired with the member that holds its index. An index left at
    // kFromCommandLine tells Convert to take that value from the request instead.
    return FindNamedColumns({{request_.measureColumn, measure_},
                             {request_.temperatureColumn, temperature_},
                             {request_.pressureColumn, pressure_}},
                            reader, encoding);
  }

  const std::vector<std::string>& ResultColumns() const override { return resultColumns_; }
  // Every cell but "warning" is a number written by std::to_chars.
  std::size_t PlainCells() const override { return resultColumns_.size() - 1; }

  // The result columns carry the quantities' own names, which an input may
  // well have too ("temperature"): only a "warning" column marks an output
  // of rorimet-convert.
  const std::vector<std::string>& MarkColumns() const override { return markColumns_; }

  // Cells are read in the order measure, temperature, pressure, and the first bad cell's message
  // is returned at once. In that case `cells` and `warned` are left untouched.
  std::string Convert(const RecordFields& fields, const std::vector<std::string>& header,
                      std::vector<std::string>& cells, bool& warned) const override {
    constexpr std::size_t kFixed = InputColumns::kFromCommandLine;
    // The 0 defaults are placeholders only; each one is either overwritten by a cell or belongs to
    // a quantity with its own column.
    double value = request_.value ? request_.value->value : 0;
    double temperature = request_.temperature ? request_.temperature->value : 0;
    double pressure = request_.pressure ? request_.pressure->value : 0;
    std::string problem;
    if (measure_ != kFixed) problem = NumberCell(fields, header, measure_, value);
    if (problem.empty() && temperature_ != kFixed) problem = NumberCell(fields, header, temperature_, temperature);
    if (problem.empty() && pressure_ != kFixed) problem = NumberCell(fields, header, pressure_, pressure);
    if (!problem.empty()) return problem;
    // With neither a pressure column nor --pressure, the standard pressure is used as it is.
    // Otherwise the typed number goes through the unit and the --gauge offset; for example, a cell
    // of 0 with --gauge becomes 101325 Pa.
    const bool pressureGiven = pressure_ != kFixed || request_.pressure;
    const SolvedState solved = SolveTyped(request_, value, temperature,
                                          pressureGiven ? AbsolutePascals(request_, pressure)
                                                        : moist_air::kStandardPressure);
    StateCells(solved, request_.units, cells);
    // Set when the state or the state at --to-pressure carries any warning flag.
    warned = solved.Warnings() != 0;
    return {};
  }

 private:
  const StateRequest& request_;
  std::size_t measure_ = InputColumns::kFromCommandLine;
  std::size_t temperature_ = InputColumns::kFromCommandLine;
  std::size_t pressure_ = InputColumns::kFromCommandLine;
  std::vector<std::string> resultColumns_;
  std::vector<std::string> markColumns_{std::string(kWarningColumn)};
};

}  // namespace

int ConvertStateFile(const Request& request, std::FILE* diagnostics) {
  const StateRequest& s = request.state;
  StateConversion conversion(s);
  // The file, encoding, --skip-bad and thread settings come from the state request, while the
  // output path comes from the shared request.
  return ConvertRecords({*s.input, request.output, s.encoding, s.skipBad, s.threads}, conversion, diagnostics);
}

}  // namespace cli
