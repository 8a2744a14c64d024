#pragma once
// Bracketed root finding for the inverses of the moist-air states. Every
// search is bounded: a bracket with a sign change always gives an answer, no
// bracket gives none, and neither path can run away.

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace moist_air {

/// The most evaluations a root search spends; Brent's method needs far fewer
/// (at worst about the square of the bisection count, which is 64 for a
/// double), so the bound only guards against a function that is not one.
inline constexpr int kMaxRootEvaluations = 200;

/// A root of g in [lo, hi] given g(lo) and g(hi) of opposite signs (or one of
/// them zero), by Brent's method (Brent 1973, "Algorithms for Minimization
/// without Derivatives", chapter 4): inverse quadratic interpolation and the
/// secant, safeguarded by bisection, so it converges whenever the bracket is
/// valid. Stops when the bracket is narrower than `tolerance`. nullopt when
/// the signs do not differ or a value is not a number.
template <class G>
std::optional<double> FindRootBracketed(G&& g, double a, double fa, double b, double fb, double tolerance) {
  if (std::isnan(fa) || std::isnan(fb)) return std::nullopt;
  if (fa == 0.0) return a;
  if (fb == 0.0) return b;
  if ((fa < 0.0) == (fb < 0.0)) return std::nullopt;
  double c = a, fc = fa, d = b - a, e = d;
  for (int i = 0; i < kMaxRootEvaluations; ++i) {
    if ((fb < 0.0) == (fc < 0.0)) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b; b = c; c = a;
      fa = fb; fb = fc; fc = fa;
    }
    const double tol = 2.0 * 2.2e-16 * std::fabs(b) + 0.5 * tolerance;
    const double m = 0.5 * (c - b);
    if (std::fabs(m) <= tol || fb == 0.0) return b;
    if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
      double p, q;
      const double s = fb / fa;
      if (a == c) {
        p = 2.0 * m * s;
        q = 1.0 - s;
      } else {
        const double r = fb / fc, qa = fa / fc;
        p = s * (2.0 * m * qa * (qa - r) - (b - a) * (r - 1.0));
        q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
      }
      if (p > 0.0) q = -q; else p = -p;
      if (2.0 * p < std::min(3.0 * m * q - std::fabs(tol * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = e = m;
      }
    } else {
      d = e = m;
    }
    a = b;
    fa = fb;
    b += std::fabs(d) > tol ? d : (m > 0.0 ? tol : -tol);
    fb = g(b);
    if (std::isnan(fb)) return std::nullopt;
  }
  return b;
}

/// A root of g in [lo, hi] when g changes sign there.
template <class G>
std::optional<double> FindRoot(G&& g, double lo, double hi, double tolerance) {
  return FindRootBracketed(g, lo, g(lo), hi, g(hi), tolerance);
}

/// The largest step of a bracket search, °C: small enough that a curve that
/// turns back (the extrapolated saturation curves far below −100 °C) is not
/// stepped over.
inline constexpr double kMaxBracketStep = 5.0;

/// The highest root of a g that rises through zero, searched in [lo, hi]
/// starting from `guess`: steps of growing size (from `step`, at most
/// kMaxBracketStep) down while g ≥ 0 or up while g < 0, then Brent's method in
/// the bracket found. nullopt when g keeps one sign over the whole range.
template <class G>
std::optional<double> FindRisingRoot(G&& g, double lo, double hi, double guess, double step, double tolerance) {
  if (!(lo <= hi)) return std::nullopt;
  double x = std::clamp(std::isnan(guess) ? hi : guess, lo, hi);
  double fx = g(x);
  if (std::isnan(fx)) return std::nullopt;
  if (fx == 0.0) return x;
  const bool down = fx > 0.0;
  for (;;) {
    if (down ? x <= lo : x >= hi) return std::nullopt;
    const double next = down ? std::max(lo, x - step) : std::min(hi, x + step);
    const double fn = g(next);
    if (std::isnan(fn)) return std::nullopt;
    if ((fn > 0.0) != down || fn == 0.0)
      return down ? FindRootBracketed(g, next, fn, x, fx, tolerance)
                  : FindRootBracketed(g, x, fx, next, fn, tolerance);
    x = next;
    fx = fn;
    step = std::min(2.0 * step, kMaxBracketStep);
  }
}

}  // namespace moist_air
