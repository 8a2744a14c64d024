#pragma once
// Power and NaturalLog: computed in extended precision and rounded to a
// double once. Out-of-domain arguments give infinities or the indefinite
// not-a-number (written -1.#IND); nothing is ever reported.

namespace values {

/// The indefinite not-a-number that invalid operations produce: the default
/// quiet NaN with its sign bit set.
double IndefiniteNan();
/// True for exactly that NaN (sign set, quiet bit only).
bool IsIndefiniteNan(double v);

/// x raised to the power y. A negative base needs an integer exponent (else
/// indefinite); 0^0 is 1; 0 to a negative power is +inf (-inf for -0 and an
/// odd exponent); |x| = 1 to an infinite power is indefinite; a NaN argument
/// gives NaN.
double Power(double x, double y);

/// ln x: -inf for ±0, indefinite below 0, +inf for +inf, NaN for NaN.
double NaturalLog(double x);

}  // namespace values
