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

/// Where a search in [lo, hi] from `guess` starts: the guess, kept inside,
/// or hi when there is none.
inline double SearchStart(double guess, double lo, double hi) {
  return std::clamp(std::isnan(guess) ? hi : guess, lo, hi);
}

/// The most Newton steps FindRisingRootNewton takes before it hands the
/// search to the bracketed one.
inline constexpr int kMaxNewtonSteps = 12;

/// A value and its slope (the slope may be approximate, but positive where
/// the function rises), with the second derivative when it is known.
struct ValueSlope {
  double value, slope;
  double curvature = 0.0;
};

/// The step from x to the root that a value and its slopes give: Halley's
/// where the curvature is known and Halley's step is less than twice as long,
/// else Newton's. Halley's step converges cubically, so a good guess needs
/// one evaluation fewer.
inline double RootStep(const ValueSlope& v) {
  const double newton = v.value / v.slope;
  if (v.curvature == 0.0) return newton;
  const double shrink = 1.0 - 0.5 * newton * v.curvature / v.slope;
  return shrink > 0.5 ? newton / shrink : newton;
}

/// The root FindRisingRoot finds, reached faster from a good guess: Newton's
/// (or Halley's) steps on h (returning value and slopes), kept inside the bracket the steps
/// have found so far (bisecting when a step would leave it), ending when a
/// step is shorter than `newton_stop` (which the caller chooses so that the
/// root is then within `tolerance`). A step past lo or hi tries that end
/// first: where h there has the sign of the step's start, there is no root.
/// When h is not a number or the steps do not settle within
/// kMaxNewtonSteps, the bracketed search over `h(x).value` takes over, so it
/// always ends. Where h jumps (at `seam`, if given), a short step across the
/// jump does not end the search: it says nothing about the root. `first`,
/// when given, is h at SearchStart(guess, lo, hi), already evaluated.
template <class H>
std::optional<double> FindRisingRootNewton(H&& h, double lo, double hi, double guess, double step, double newton_stop,
                                           double tolerance, double seam = std::nan(""),
                                           const ValueSlope* first = nullptr) {
  const auto settled = [&](double from, double to) {
    return std::fabs(to - from) < newton_stop && (std::isnan(seam) || (from < seam) == (to < seam));
  };
  if (!(lo <= hi)) return std::nullopt;
  double x = SearchStart(guess, lo, hi);
  double below = lo, above = hi;  // the bracket: h < 0 at below, h ≥ 0 at above
  bool have_below = false, have_above = false;
  for (int i = 0; i < kMaxNewtonSteps; ++i) {
    const ValueSlope v = i == 0 && first ? *first : h(x);
    if (std::isnan(v.value)) break;
    if (v.value == 0.0) return x;
    if (v.value < 0.0) { below = x; have_below = true; } else { above = x; have_above = true; }
    double next = x - RootStep(v);
    if (v.slope > 0.0 && settled(x, next)) return std::clamp(next, lo, hi);
    // A bisection says nothing of how near the root is, so only a Newton
    // step kept inside the bracket may end the search below.
    bool bisected = true;
    if (!(v.slope > 0.0)) {
      if (!(have_below && have_above)) break;
    } else if (!have_below && next <= lo) {
      const double end = h(lo).value;  // the step started above the root
      if (std::isnan(end)) break;
      if (end >= 0.0) return end == 0.0 ? std::optional<double>(lo) : std::nullopt;
      below = lo;
      have_below = true;
    } else if (!have_above && next >= hi) {
      const double end = h(hi).value;  // the step started below the root
      if (std::isnan(end)) break;
      if (end < 0.0) return std::nullopt;
      above = hi;
      have_above = true;
    } else {
      bisected = !(next > below || !have_below) || !(next < above || !have_above);
    }
    if (bisected) {
      next = 0.5 * (below + above);
    } else if (settled(x, next)) {
      return std::clamp(next, lo, hi);
    }
    x = next;
  }
  return FindRisingRoot([&h](double t) { return h(t).value; }, lo, hi, guess, step, tolerance);
}

}  // namespace moist_air
