/*
 * Evaluates the wet-bulb balance over water or ice. BalanceOf solves it for the mixing ratio
 * directly, while BalanceGap gives a division-free residual with first and second derivatives for
 * root searches. Both stop once f·e_s at the wet bulb reaches p.
 */
#include "moist_air/balance.h"

#include "moist_air/constants.h"

namespace moist_air {
namespace {

// Works out to about 0.62196.
constexpr double kRatio = kMolarMassWater / kMolarMassAir;

}  // namespace

double BalanceOf(const InGasSaturation& g, Phase phase, double wet, double t, double p) {
  const BalanceTerms& b = TermsOver(phase);
  const double E = SaturationOf(g);
  // Written as !(E < p) so that a NaN saturation also takes this exit.
  if (!(E < p)) return std::numeric_limits<double>::quiet_NaN();
  const double ws = kRatio * E / (p - E);
  return ((b.h - b.dh * wet) * ws - kCpAir * (t - wet)) / (b.h + kCpVapour * t - b.cp_condensed * wet);
}

ValueSlope BalanceGap(const InGasSaturation& g, Phase phase, double wet, double t, double p, double w) {
  const BalanceTerms& b = TermsOver(phase);
  const double E = SaturationOf(g);
  if (!(E < p)) return {kBeyondAny, 1.0};
  const double latent = b.h - b.dh * wet;
  const double rest = kCpAir * (t - wet) + w * (b.h + kCpVapour * t - b.cp_condensed * wet);
  const double rest_slope = -(kCpAir + w * b.cp_condensed);
  // These lines treat slope and curvature as the first and second derivatives of ln E in t*.
  const double dE = E * g.slope;
  const double d2E = E * (g.slope * g.slope + g.curvature);
  return {kRatio * latent * E - (p - E) * rest,
          kRatio * (latent * dE - b.dh * E) + dE * rest - (p - E) * rest_slope,
          kRatio * (latent * d2E - 2.0 * b.dh * dE) + d2E * rest + 2.0 * dE * rest_slope};
}

}  // namespace moist_air
