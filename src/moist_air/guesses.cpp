#include "moist_air/guesses.h"

#include <array>
#include <cmath>

#include "moist_air/balance.h"
#include "moist_air/constants.h"

namespace moist_air {
namespace {

// T = P(y)/Q(y) in kelvin, y = ln e_s (Pa), P and Q cubics: least-squares
// fits by scripts/fit_saturation_inverse.py over the fitted ranges of
// Hardy's formulas, and the Magnus form with the WMO (2008) coefficients
// outside them.
struct InverseFit {
  double y_low, y_high;
  std::array<double, 4> p, q;
  double magnus_b, magnus_c;
};
constexpr InverseFit kWaterInverse = {
    -5.622001521250615, 11.527003601617558,
    {207.9823306276336, -19.958268858572527, 0.462401684542682, -1.863604404565844e-05},
    {1.0, -0.13224589688690339, 0.00559736070189687, -7.437867464687997e-05},
    17.62, 243.12};
constexpr InverseFit kIceInverse = {
    -6.569946612779812, 6.41617185969349,
    {212.57969059766225, -11.72139952751199, 0.2449477491600557, 4.866221419858735e-05},
    {1.0, -0.08972445463491929, 0.0030680472446205087, -4.0696267882722736e-05},
    22.46, 272.62};
constexpr double kLnMagnusE0 = 6.415424237852311;  // ln 611.2 Pa

}  // namespace

double SaturationInverse(Phase phase, double y) {
  const InverseFit& fit = phase == Phase::Water ? kWaterInverse : kIceInverse;
  if (!(y >= fit.y_low && y <= fit.y_high)) {
    const double l = y - kLnMagnusE0;
    return fit.magnus_c * l / (fit.magnus_b - l);
  }
  const auto& p = fit.p;
  const auto& q = fit.q;
  return (p[0] + y * (p[1] + y * (p[2] + y * p[3]))) / (q[0] + y * (q[1] + y * (q[2] + y * q[3]))) - kKelvinOffset;
}

double PointGuess(Phase phase, double ln_e, double e, double p, const Model& model) {
  // The inverse at ln e, then again at ln e − ln f with f taken at that
  // first point, where e_s ≈ e.
  const double first = SaturationInverse(phase, ln_e);
  if (!model.enhancement || !(first >= kFittedLow && first <= kFittedHigh)) return first;
  return SaturationInverse(phase, ln_e - LnEnhancementFactorGiven(phase, first, p, e));
}

double WetBulbGuess(double t, double p, double dew_point) {
  // The balance linearised, W_s(t*) ≈ W_s(t_d) + W_s'·(t* − t_d) = W + (c_p/L)(t − t*),
  // with W_s' the slope over water (without f) halfway between.
  if (!(dew_point < t)) return t;
  const double mid = 0.5 * (t + dew_point);
  const LnSaturation ln_es = LnSaturationPressureWithSlopes(Phase::Water, mid);
  const double es = std::exp(ln_es.value);
  if (!(es < p)) return t;
  const double ws_slope = (kMolarMassWater / kMolarMassAir) * p * es * ln_es.slope / ((p - es) * (p - es));
  const double air = kCpAir / (kOverWater.h - kOverWater.dh * mid);
  return (ws_slope * dew_point + air * t) / (ws_slope + air);
}

}  // namespace moist_air
