// Random finite inputs for the moist-air state solver: it ends, no quantity
// is infinite, and every promise of a state holds or a warning says why not.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "moist_air/names.h"
#include "moist_air/state.h"

namespace {

// Reads a double from the bytes (zero when they run out).
double TakeDouble(const std::uint8_t*& data, std::size_t& size) {
  double v = 0.0;
  const std::size_t n = size < sizeof v ? size : sizeof v;
  std::memcpy(&v, data, n);
  data += n;
  size -= n;
  return v;
}

std::uint8_t TakeByte(const std::uint8_t*& data, std::size_t& size) {
  if (size == 0) return 0;
  --size;
  return *data++;
}

[[noreturn]] void Fail(const char* what, const moist_air::StateInput& in, const moist_air::State& s) {
  std::fprintf(stderr, "%s: t=%.17g P=%.17g measure=%d value=%.17g gas=%d warnings=%#x\n", what, in.temperature,
               in.pressure, static_cast<int>(in.measure), in.value, static_cast<int>(in.gas), s.warnings);
  std::abort();
}

void Check(const moist_air::StateInput& in) {
  using namespace moist_air;
  const State s = Solve(in);
  for (const QuantityInfo& q : kQuantities)
    if (std::isinf(s.*q.member)) Fail(q.key.data(), in, s);
  const std::uint32_t w = s.warnings;
  constexpr double kMargin = 1e-6;  // K, the margin of the warnings themselves
  if (!std::isnan(s.mole_fraction) && s.mole_fraction < 0.0) Fail("negative mole fraction", in, s);
  if (!std::isnan(s.mixing_ratio) && !(s.mole_fraction < 1.0)) Fail("mixing ratio without dry gas", in, s);
  // f over water changes sets at 0 °C with a step of about 3 ppm, worth
  // 0.04 mK of dew point: a dew point just above a t just below 0 °C is not
  // supersaturation by the RH that the set at t gives.
  constexpr double kStepAtZero = 1e-4;  // K
  // Outside their fitted ranges the formulas are extrapolated, and warned so:
  // the order of saturation curves is not promised there.
  const bool fitted = !(w & (kTemperatureOutOfRange | kEnhancementFactorExtrapolated));
  if (fitted && s.dew_point > s.temperature + kStepAtZero && !(w & kSupersaturated)) Fail("dew point above t", in, s);
  if (fitted && s.frost_point > s.temperature + kMargin && !(w & kSupersaturated)) Fail("frost point above t", in, s);
  if (s.wet_bulb > s.temperature + kMargin && !(w & kWetBulbAboveTemperature)) Fail("wet bulb above t", in, s);
  if (s.relative_humidity > 100.0 * (1.0 + kMargin) && !(w & kSupersaturated)) Fail("RH above 100 %", in, s);
  if (s.gas != Gas::Air && !(w & kNotAir)) Fail("gas not warned", in, s);
  if (s.mole_fraction == 0.0 && !(w & kNoWaterVapour)) Fail("dry not warned", in, s);
  if (s.mole_fraction >= 1.0 && !(w & kVapourPressureAtOrAboveTotal)) Fail("e >= P not warned", in, s);
  if (std::isnan(s.dew_point) && s.mole_fraction > 0.0 && s.mole_fraction < 1.0 &&
      !(w & (kTemperatureOutOfRange | kEnhancementFactorExtrapolated)))
    Fail("dew point missing without a warning", in, s);
  // The same mole fraction at the same pressure is the same state.
  if (s.mole_fraction > 0.0 && s.mole_fraction < 1.0) {
    const State again = AtPressure(s, s.pressure);
    if (!(again.dew_point == s.dew_point || (std::isnan(again.dew_point) && std::isnan(s.dew_point))))
      Fail("AtPressure at the same pressure moved the dew point", in, s);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  moist_air::StateInput in{};
  in.temperature = TakeDouble(data, size);
  in.pressure = TakeDouble(data, size);
  in.value = TakeDouble(data, size);
  in.measure = static_cast<moist_air::Measure>(TakeByte(data, size) % moist_air::kMeasureCount);
  in.gas = static_cast<moist_air::Gas>(TakeByte(data, size) % moist_air::kGasCount);
  if (!std::isfinite(in.temperature) || !std::isfinite(in.pressure) || !std::isfinite(in.value)) return 0;
  Check(in);
  return 0;
}
