#include "moist_air/saturation.h"

#include <array>
#include <cmath>

#include "moist_air/constants.h"
#include "moist_air/root.h"

namespace moist_air {
namespace {

// Hardy, B. (1998): "ITS-90 formulations for vapor pressure, frostpoint
// temperature, dewpoint temperature, and enhancement factors in the range
// −100 to +100 °C", Proc. Third International Symposium on Humidity and
// Moisture, London, NPL, pp. 214–222.
//
// Over water, equation (2): ln e_w = Σ_{i=0..6} g_i T^(i−2) + g_7 ln T.
constexpr std::array<double, 8> kWaterG = {
    -2.8365744e3, -6.028076559e3, 1.954263612e1, -2.737830188e-2,
    1.6261698e-5, 7.0229056e-10,  -1.8680009e-13, 2.7150305,
};
// Over ice, equation (4): ln e_i = Σ_{i=0..4} k_i T^(i−1) + k_5 ln T.
constexpr std::array<double, 6> kIceK = {
    -5.8666426e3, 2.232870244e1, 1.39387003e-2, -3.4262402e-5, 2.7040955e-8, 6.7063522e-1,
};

// Greenspan, L. (1976), "Functional equations for the enhancement factors for
// CO2-free moist air", J. Res. NBS 80A, 41–44, with the ITS-90 coefficients of
// Hardy (1998), table 2:
//   f = exp[α(1 − e_s/P) + β(P/e_s − 1)],  α = Σ A_i t^i,  β = exp(Σ B_i t^i).
struct EnhancementSet {
  std::array<double, 4> a;
  std::array<double, 4> b;
};
constexpr EnhancementSet kWaterAbove0 = {  // water, 0…100 °C
    {3.53624e-4, 2.93228e-5, 2.61474e-7, 8.57538e-9},
    {-1.07588e1, 6.32529e-2, -2.53591e-4, 6.33784e-7}};
constexpr EnhancementSet kWaterBelow0 = {  // water, −50…0 °C
    {3.62183e-4, 2.60553e-5, 3.86501e-7, 3.82449e-9},
    {-1.07604e1, 6.39725e-2, -2.63416e-4, 1.67254e-6}};
constexpr EnhancementSet kIce = {  // ice, −100…0 °C
    {3.64449e-4, 2.93631e-5, 4.88635e-7, 4.36543e-9},
    {-1.07271e1, 7.61989e-2, -1.74771e-4, 2.46721e-6}};

double Cubic(const std::array<double, 4>& c, double t) { return c[0] + t * (c[1] + t * (c[2] + t * c[3])); }
double CubicSlope(const std::array<double, 4>& c, double t) { return c[1] + t * (2.0 * c[2] + t * 3.0 * c[3]); }

const EnhancementSet& SetFor(Phase phase, double t) {
  return phase == Phase::Ice ? kIce : (t >= 0.0 ? kWaterAbove0 : kWaterBelow0);
}

constexpr double kBoilingTolerance = 1e-10;

// ln e_s over `phase` with its slope and curvature in t, at T = t + 273.15 K
// with ln T already taken.
LnSaturation LnSaturationAt(Phase phase, double T, double ln_T) {
  const double inv = 1.0 / T, inv2 = inv * inv;
  if (phase == Phase::Ice) {
    const auto& k = kIceK;
    return {k[0] * inv + (k[1] + T * (k[2] + T * (k[3] + T * k[4]))) + k[5] * ln_T,
            -k[0] * inv2 + k[2] + T * (2.0 * k[3] + T * 3.0 * k[4]) + k[5] * inv,
            2.0 * k[0] * inv2 * inv + 2.0 * k[3] + 6.0 * k[4] * T - k[5] * inv2};
  }
  const auto& g = kWaterG;
  return {g[0] * inv2 + g[1] * inv + (g[2] + T * (g[3] + T * (g[4] + T * (g[5] + T * g[6])))) + g[7] * ln_T,
          -2.0 * g[0] * inv2 * inv - g[1] * inv2 + g[3] + T * (2.0 * g[4] + T * (3.0 * g[5] + T * 4.0 * g[6])) +
              g[7] * inv,
          6.0 * g[0] * inv2 * inv2 + 2.0 * g[1] * inv2 * inv + 2.0 * g[4] + T * (6.0 * g[5] + T * 12.0 * g[6]) -
              g[7] * inv2};
}

// ln f and d ln f / dt at constant p (1/K).
struct LnEnhancement {
  double value, slope;
};

// ln f = α(1 − e_s/P) + β(P/e_s − 1) and its slope in t at constant P, with
// β = exp(Σ B_i t^i) already taken and de_s/dt = e_s·d ln e_s/dt.
LnEnhancement LnEnhancementOf(const EnhancementSet& set, double t, double p, double es, double ln_es_slope,
                              double beta) {
  const double alpha = Cubic(set.a, t);
  const double ratio = es / p, inverse_ratio = p / es;
  return {alpha * (1.0 - ratio) + beta * (inverse_ratio - 1.0),
          CubicSlope(set.a, t) * (1.0 - ratio) - alpha * ratio * ln_es_slope +
              beta * (CubicSlope(set.b, t) * (inverse_ratio - 1.0) - inverse_ratio * ln_es_slope)};
}

}  // namespace

double LnSaturationPressure(Phase phase, double t) {
  const double T = t + kKelvinOffset;
  const double inv = 1.0 / T;
  if (phase == Phase::Ice)
    return kIceK[0] * inv + (kIceK[1] + T * (kIceK[2] + T * (kIceK[3] + T * kIceK[4]))) + kIceK[5] * std::log(T);
  return kWaterG[0] * inv * inv + kWaterG[1] * inv +
         (kWaterG[2] + T * (kWaterG[3] + T * (kWaterG[4] + T * (kWaterG[5] + T * kWaterG[6])))) +
         kWaterG[7] * std::log(T);
}

double LnSaturationPressureSlope(Phase phase, double t) {
  const double T = t + kKelvinOffset;
  const double inv = 1.0 / T;
  if (phase == Phase::Ice)
    return -kIceK[0] * inv * inv + kIceK[2] + T * (2.0 * kIceK[3] + T * 3.0 * kIceK[4]) + kIceK[5] * inv;
  return -2.0 * kWaterG[0] * inv * inv * inv - kWaterG[1] * inv * inv + kWaterG[3] +
         T * (2.0 * kWaterG[4] + T * (3.0 * kWaterG[5] + T * 4.0 * kWaterG[6])) + kWaterG[7] * inv;
}

LnSaturation LnSaturationPressureWithSlopes(Phase phase, double t) {
  const double T = t + kKelvinOffset;
  return LnSaturationAt(phase, T, std::log(T));
}

InGasSaturation LnSaturationInGasWithSlopes(Phase phase, double t, double p, bool enhancement) {
  // The logarithm and the two exponentials come first, with few values alive
  // across them: each call clobbers every floating-point register.
  const double T = t + kKelvinOffset;
  const LnSaturation ln_es = LnSaturationAt(phase, T, std::log(T));
  const double es = std::exp(ln_es.value);
  if (!enhancement) return {ln_es.value, ln_es.slope, ln_es.curvature, es, 0.0};
  const EnhancementSet& set = SetFor(phase, t);
  const LnEnhancement ln_f = LnEnhancementOf(set, t, p, es, ln_es.slope, std::exp(Cubic(set.b, t)));
  return {ln_es.value + ln_f.value, ln_es.slope + ln_f.slope, ln_es.curvature, es, ln_f.value};
}

double SaturationPressureWater(double t) { return std::exp(LnSaturationPressure(Phase::Water, t)); }

double SaturationPressureIce(double t) { return std::exp(LnSaturationPressure(Phase::Ice, t)); }

double SaturationPressure(Phase phase, double t) { return std::exp(LnSaturationPressure(phase, t)); }

double EnhancementFactor(Phase phase, double t, double p) {
  return EnhancementFactorGiven(phase, t, p, SaturationPressure(phase, t));
}

double EnhancementFactorGiven(Phase phase, double t, double p, double es) {
  return ExpOfLnEnhancement(LnEnhancementFactorGiven(phase, t, p, es));
}

double ExpOfLnEnhancement(double u) {
  if (!(std::fabs(u) < 0.03)) return std::exp(u);
  // e^u by its series to u^8/8!, whose remainder is below 1e-20 here.
  const double u2 = u * u, u4 = u2 * u2;
  return 1.0 + (u + (u2 * (1.0 / 2 + u * (1.0 / 6)) +
                     u4 * ((1.0 / 24 + u * (1.0 / 120)) + u2 * (1.0 / 720 + u * (1.0 / 5040)) + u4 * (1.0 / 40320))));
}

double LnEnhancementFactorGiven(Phase phase, double t, double p, double es) {
  const EnhancementSet& set = SetFor(phase, t);
  return LnEnhancementOf(set, t, p, es, 0.0, std::exp(Cubic(set.b, t))).value;
}

double BoilingPoint(double p) {
  if (!(p > 0.0) || !std::isfinite(p)) return std::nan("");
  // ln e_w rises with t over the whole search range.
  const double target = std::log(p);
  const auto g = [target](double t) { return std::log(SaturationPressureWater(t)) - target; };
  return FindRoot(g, kSearchLow, kSearchHigh, kBoilingTolerance).value_or(std::nan(""));
}

}  // namespace moist_air
