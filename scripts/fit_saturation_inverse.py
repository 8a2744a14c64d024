#!/usr/bin/python3
"""Fits the first guesses of the dew- and frost-point searches.

T = P(y) / Q(y), y = ln e_s (Pa), T in kelvin, P and Q cubics with Q's
constant 1: a least-squares fit, reweighted by 1/Q, of the inverse of Hardy's
ITS-90 saturation formulas over their fitted ranges. Prints the coefficients
for src/moist_air/inverses.cpp and the largest error of the fit.

Run with Debian's python3 and numpy: /usr/bin/python3 scripts/fit_saturation_inverse.py
"""
import numpy as np

# Hardy (1998), equations (2) and (4): the coefficients of src/moist_air/saturation.cpp.
WATER_G = [-2.8365744e3, -6.028076559e3, 1.954263612e1, -2.737830188e-2,
           1.6261698e-5, 7.0229056e-10, -1.8680009e-13, 2.7150305]
ICE_K = [-5.8666426e3, 2.232870244e1, 1.39387003e-2, -3.4262402e-5, 2.7040955e-8, 6.7063522e-1]


def ln_water(T):
    g = WATER_G
    return g[0] / T**2 + g[1] / T + sum(g[2 + i] * T**i for i in range(5)) + g[7] * np.log(T)


def ln_ice(T):
    k = ICE_K
    return k[0] / T + sum(k[1 + i] * T**i for i in range(4)) + k[5] * np.log(T)


def fit(ln_es, t_low, t_high, degree=3):
    T = np.linspace(t_low, t_high, 8001) + 273.15
    y = ln_es(T)
    powers = np.vstack([y**i for i in range(degree + 1)]).T
    A = np.hstack([powers, -T[:, None] * powers[:, 1:]])
    weight = np.ones_like(T)
    for _ in range(8):
        c, *_ = np.linalg.lstsq(A * weight[:, None], T * weight, rcond=None)
        q = 1.0 + powers[:, 1:] @ c[degree + 1:]
        weight = 1.0 / np.abs(q)
    p = powers @ c[:degree + 1]
    error = np.max(np.abs(p / q - T))
    return c[:degree + 1], np.concatenate([[1.0], c[degree + 1:]]), error, y.min(), y.max()


for name, ln_es, low, high in [("water", ln_water, -100.0, 100.0), ("ice", ln_ice, -100.0, 0.01)]:
    p, q, error, y_low, y_high = fit(ln_es, low, high)
    print(f"{name}: {low} to {high} degC, ln e from {y_low!r} to {y_high!r}, largest error {error:.2e} K")
    print("  P:", ", ".join(repr(float(v)) for v in p))
    print("  Q:", ", ".join(repr(float(v)) for v in q))
